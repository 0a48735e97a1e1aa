// Día 1, al abrir el casting.
¡Hora del casting! Primero, el galán: hay tres actores en pantalla. Toque el que quiera. #locutor: Lupita #portrait: asistente #layout: left
Después aparecen tres actrices. Elija una y el casting queda cerrado.
Cada tarjeta muestra el nombre, la calidad y cinco palabras que describen al actor.
Tres o más de esas cinco palabras dicen su género; una o dos sueltas no cuentan.
Para romance, busque a quien tenga al menos tres de estas: Encantador, Seductor, Coqueto, Seguro, Dulce.
Solo suman puntos los actores que encajan con el tipo de novela. En cada grupo de tres, al menos uno encaja.
Cada actor que encaja suma cinco puntos por cada punto de calidad. Pero todos cobran, encajen o no: a más calidad, más sueldo. Los actores también comen, aunque digan que viven de aplausos.
Con nuestra reputación de hoy solo nos llegan principiantes. Con más fama vendrán mejores estrellas.
El color del marco también dice la calidad. Y el botón rojo de abajo a la izquierda, «Empezar de nuevo», empieza la partida desde cero: no lo toque por nervios.
Elija con el corazón, pero pague con la cabeza. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
