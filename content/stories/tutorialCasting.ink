// Día 1, al abrir el casting.
¡Hora del casting! Elija primero un galán y después una actriz: toque su tarjeta. #locutor: Lupita #portrait: asistente #layout: left
Para romance, busque a quien tenga al menos tres de estas palabras: Encantador, Seductor, Coqueto, Seguro, Dulce.
Solo suman los que encajan, más cuanta más calidad. Pero todos cobran: el sueldo está en la tarjeta.
El botón rojo de abajo a la izquierda, «Empezar de nuevo», empieza la partida desde cero: no lo toque por nervios.
Elija con el corazón, pero pague con la cabeza. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
