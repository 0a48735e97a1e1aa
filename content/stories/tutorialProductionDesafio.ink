// Día 1 del Desafío, al abrir la producción: lo mismo que el tutorial de siempre, pero en el
// Desafío la música cuenta (PhaseChange.tutorialProductionDesafio).
Ya tenemos guion y elenco. Ahora, la producción: en el tablero hay ideas para el episodio. #locutor: Lupita #portrait: asistente #layout: left
Hay ideas buenas para el género, ideas malas y, hoy, dos ideas de corrupción. Por eso ve seis.
El marco dice cuál es cuál: turquesa con estrella, buena; rojo roto, mala; morado con monedas, turbia.
En un día normal, las de corrupción solo aparecen si el guion salió corrupto.
Toque una idea para borrarla. Las buenas suman puntos; las malas restan.
Las de corrupción también suman... pero si deja una, el episodio sale corrupto, pierde una buena acción y el escándalo se acerca.
Si las borra las dos, el episodio sale limpio, aunque el guion fuera corrupto.
Al tercer borrado, la producción se acepta sola. Si le gusta lo que queda, pulse «Aceptar producción» antes.
Luego elija la música: romance, drama, suspenso o comedia. En el Desafío, la que va con el tipo de la novela suma puntos.
El público perdona un mal peinado, pero nunca un mal episodio. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
