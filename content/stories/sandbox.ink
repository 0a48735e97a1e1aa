// Historia mínima para probar las herramientas de historias.
Hola, le damos la bienvenida al estudio. #locutor: Lupita #portrait: asistente #layout: left
Hoy grabamos el primer episodio.
* [Empezar ya]
  ¡Perfecto, a trabajar! #locutor: Lupita
* [Esperar un poco]
  Como quiera, sin prisa. #locutor: Lupita
- -> END
