// Historia mínima para probar las herramientas de historias.
Hola, bienvenida al estudio. #locutor:asistente #portrait:asistente #layout:left
Hoy grabamos el primer episodio.
* [Empezar ya]
  ¡Perfecto, a trabajar! #locutor:asistente
* [Esperar un poco]
  Como quieras, sin prisa. #locutor:asistente
- -> END
