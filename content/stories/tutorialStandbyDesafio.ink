// Día 1 del Desafío, en los resultados: lo mismo que el tutorial de siempre, con los números y las
// reglas del Desafío (PhaseChange.tutorialStandbyDesafio).
¡Nuestro primer episodio ya salió al aire! Aquí está el resumen del día. #locutor: Lupita #portrait: asistente #layout: left
Aquí ve el rating ganado, los ingresos, la reputación y el total. En rojo, lo que debemos: actores y producción.
Cada costo tiene su botón de pago y se paga una sola vez. Ojo: en el Desafío cuestan más cada día, y las estrellas cobran caro.
Si paga los dos y el episodio sale bueno, suma una buena acción. Si deja algo sin pagar, pierde una, y también reputación.
Empezamos con tres puntos de reputación. No los desperdicie. #locutor: Doña Imelda #portrait: productora #layout: right
Hoy un episodio es bueno desde 7 puntos de rating, y cada día el público pide más. La música que va con la novela ayuda, y lo que conteste al teléfono también cuenta. #locutor: Lupita #portrait: asistente #layout: left
Y cuidado con los sobres: cada día corrupto hace más probable un escándalo.
Cuando termine, cierre el resumen. Empieza el día 1 de verdad y, por la mañana, sonará el teléfono.
Bien hecho. Ahora vienen los diez días que cuentan. Que no me tiemble el rating. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
