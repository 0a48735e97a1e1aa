// Día 1, al abrir la producción.
Ya tenemos guion y elenco. Ahora, la producción: en el tablero hay ideas para el episodio. #locutor: Lupita #portrait: asistente #layout: left
Hay ideas buenas para el género, ideas malas y, hoy, dos ideas de corrupción. Por eso ve seis.
El marco dice cuál es cuál: turquesa con estrella, buena; rojo roto, mala; morado con monedas, turbia.
En un día normal, las de corrupción solo aparecen si el guion salió corrupto.
Toque una idea para borrarla. Las buenas suman puntos; las malas restan.
Las de corrupción también suman... pero si deja una, el episodio sale corrupto y pierde una buena acción. Usted sabrá con qué conciencia duerme.
Si las borra las dos, el episodio sale limpio, aunque el guion fuera corrupto.
Al tercer borrado, la producción se acepta sola. Si le gusta lo que queda, pulse «Aceptar producción» antes.
Luego elija la música: romance, drama, suspenso o comedia. No cambia los puntos: toque una y el episodio queda listo.
El público perdona un mal peinado, pero nunca un mal episodio. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
