// Día 1, al abrir el casting.
¡Hora del casting! Primero, el galán: hay tres actores en pantalla. Toca el que quieras. #locutor: Lupita #portrait: asistente #layout: left
Después aparecen tres actrices. Eliges una y el casting queda cerrado.
Cada tarjeta muestra el nombre, la calidad (Quality) y cinco palabras que describen al actor.
Tres o más de esas cinco palabras dicen su género; una o dos sueltas no cuentan.
Para romance, busca a quien tenga al menos tres de estas: Charming, Seductive, Flirty, Confident, Sweet.
Solo suman puntos los actores que encajan con el tipo de novela. En cada grupo de tres, al menos uno encaja.
Cada actor que encaja suma cinco puntos por cada punto de calidad. Pero todos cobran, encajen o no: a más calidad, más sueldo. Los actores también comen, aunque digan que viven de aplausos.
Con nuestra reputación de hoy solo nos llegan principiantes. Con más fama vendrán mejores estrellas.
El color del marco también dice la calidad. Y el botón rojo de abajo a la izquierda, «Empezar de nuevo», empieza la partida desde cero: no lo toques por nervios.
Elige con el corazón, pero paga con la cabeza. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
