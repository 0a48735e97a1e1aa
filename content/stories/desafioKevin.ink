// Desafío: Kevin pide algo para el club de fans, y lo que se le contesta cuenta (etiqueta "reaccion").
¡Qué onda! Kevin otra vez, del Club de Fans. ¡Ya somos dieciséis! #locutor: Kevin #portrait: fan_chico #layout: left
El sábado vamos a ver el capítulo en pantalla gigante. Bueno, en la tele de mi tía.
¿Nos podrían mandar algo firmado por el elenco?
* [¡Claro! Les mandamos un póster firmado.]
    ¡No manches! Lo voy a subir a todas las redes. ¡Todo el mundo va a hablar de la novela! #reaccion: elogio
* [Ahora no se puede, Kevin.]
    Ah... bueno. Entonces nomás vemos el capítulo y ya. #reaccion: abucheo
* [Mejor vengan a ver una grabación.]
    ¿En serio? ¡Voy a avisarle a todos! Hasta mi abuela regresa al club. #reaccion: aplauso
- ¡Gracias! Me voy a hacer las camisetas nuevas.
-> END
