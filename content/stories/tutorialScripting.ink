// Día 1, al abrir el tablero del guion.
Este es el tablero del guion. Cada botón es un género y muestra una palabra. #locutor: Lupita #portrait: asistente #layout: left
Romance, Drama, Suspenso y Comedia son los cuatro géneros de siempre.
Los dos de abajo, Corrupción y Maldad pura, son atajos corruptos. Nadie le impide pulsarlos, pero el guion queda corrupto.
Tiene cinco toques. Cada vez que pulsa un botón, todas las palabras cambian. El contador de la derecha le dice cuántos lleva y cuántos le quedan.
Si repite un género, ese decide el tipo de novela. Si empatan dos, o no repite ninguno, decide la suerte.
Para decidir el tipo solo cuentan los cuatro primeros toques. El quinto ya llega tarde a la junta.
Al quinto toque el tablero se bloquea y aparece el tipo de novela. Entonces pulse «Escribir guion».
Hoy el canal ya pidió romance: el casting y la producción serán románticos, diga lo que diga el tablero. #locutor: Doña Imelda #portrait: productora #layout: right
¡Adelante, escriba su primer episodio! #locutor: Lupita #portrait: asistente #layout: left
-> END
