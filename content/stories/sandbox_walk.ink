// Charla corta de la sala de paseo: mientras dura, la productora no se mueve.
Esta es la sala de paseo. Camina con las flechas o con A y D. #locutor: Lupita #portrait: asistente #layout: left
Mientras charlamos te quedas quieta: primero la charla, luego el paseo.
* [Dar una vuelta]
  ¡Anda, a estirar las piernas! #locutor: Lupita
* [Quedarme aquí]
  Como quieras, aquí te espero. #locutor: Lupita
- -> END
