// Historia mínima para probar las herramientas de historias.
Hola, te damos la bienvenida al estudio. #locutor: Lupita #portrait: asistente #layout: left
Hoy grabamos el primer episodio.
* [Empezar ya]
  ¡Perfecto, a trabajar! #locutor: Lupita
* [Esperar un poco]
  Como quieras, sin prisa. #locutor: Lupita
- -> END
