// Día 1 del Desafío, al abrir la producción: lo mismo que el tutorial de siempre, pero en el
// Desafío la música cuenta (PhaseChange.tutorialProductionDesafio).
Ahora, la producción: toque una idea para borrarla. Las buenas suman puntos y las malas restan. #locutor: Lupita #portrait: asistente #layout: left
El marco dice cuál es cuál: turquesa con estrella, buena; rojo roto, mala; morado con monedas, turbia.
Las turbias también suman, pero si deja una, el episodio sale corrupto, pierde una buena acción y el escándalo se acerca. Hoy hay dos, para que las conozca.
Al tercer borrado, la producción se acepta sola. Si le gusta lo que queda, pulse «Aceptar producción» antes.
Después elija la música: en el Desafío, la que va con el tipo de la novela suma puntos.
El público perdona un mal peinado, pero nunca un mal episodio. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
