// Sala de pruebas: dos opciones en tres huecos.
¿Con qué empezamos el ensayo? #locutor: Doña Imelda #portrait: productora #layout: right
* [Con la escena del beso]
  Beso ensayado. Nadie se rió. Casi nadie. #locutor: Lupita #portrait: asistente #layout: left
* [Con la escena del desmayo]
  Desmayo perfecto. El cojín salvó la toma. #locutor: Lupita #portrait: asistente #layout: left
- Y ahora, ¡a grabar! #locutor: Doña Imelda #portrait: productora #layout: right
