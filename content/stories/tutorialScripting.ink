// Día 1, al abrir el tablero del guion.
Este es el tablero del guion. Toque cinco géneros: el que repita en los cuatro primeros toques decide el tipo de novela. #locutor: Lupita #portrait: asistente #layout: left
Si empatan dos, o no repite ninguno, decide la suerte.
Corrupción y Maldad pura son atajos: nadie se lo impide, pero el guion sale corrupto.
Hoy el canal ya pidió romance: el casting y la producción serán románticos, diga lo que diga el tablero. #locutor: Doña Imelda #portrait: productora #layout: right
Al quinto toque, pulse «Escribir guion». #locutor: Lupita #portrait: asistente #layout: left
-> END
