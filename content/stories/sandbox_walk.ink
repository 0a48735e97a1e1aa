// Charla corta de la sala de paseo: mientras dura, la productora no se mueve.
Esta es la sala de paseo. Camine con las flechas o con A y D. #locutor: Lupita #portrait: asistente #layout: left
Mientras charlamos se queda quieta: primero la charla, luego el paseo.
* [Dar una vuelta]
  ¡Ándele, a estirar las piernas! #locutor: Lupita
* [Quedarme aquí]
  Como guste, aquí la espero. #locutor: Lupita
- -> END
