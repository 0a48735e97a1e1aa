// Día 1, al abrir el tablero del guion.
Este es el tablero del guion. Cada botón es un género y muestra una palabra. #locutor: Lupita #portrait: asistente #layout: left
Romance, Drama, Suspenso y Comedia son los cuatro géneros de siempre.
Los dos de abajo, Corrupción y Maldad pura, son atajos corruptos. Nadie te impide pulsarlos, pero el guion queda corrupto.
Tienes cinco toques. Cada vez que pulsas un botón, todas las palabras cambian. El contador de la derecha te dice cuántos llevas y cuántos te quedan.
Si repites un género, ese decide el tipo de novela. Si empatan dos, o no repites ninguno, decide la suerte.
Para decidir el tipo solo cuentan los cuatro primeros toques. El quinto ya llega tarde a la junta.
Al quinto toque el tablero se bloquea y aparece el tipo de novela. Entonces pulsa «Escribir guion».
Hoy el canal ya pidió romance: el casting y la producción serán románticos, diga lo que diga el tablero. #locutor: Doña Imelda #portrait: productora #layout: right
¡Adelante, escribe tu primer episodio! #locutor: Lupita #portrait: asistente #layout: left
-> END
