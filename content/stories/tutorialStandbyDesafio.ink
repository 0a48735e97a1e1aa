// Día 1 del Desafío, en los resultados: los pagos y el cierre del día, con los números y las
// reglas del Desafío (PhaseChange.tutorialStandbyDesafio).
¡Nuestro primer episodio ya salió al aire! Arriba están su nota y sus cifras; en rojo, lo que debemos. #locutor: Lupita #portrait: asistente #layout: left
Pague a los actores y la producción: si paga los dos y el episodio es bueno, suma una buena acción; si no, al cerrar pierde una, y también reputación.
En el Desafío todo cuesta más cada día, y las estrellas cobran caro. Empezamos con tres puntos de reputación: no los desperdicie. #locutor: Doña Imelda #portrait: productora #layout: right
Hoy un episodio es bueno con 70 puntos, y cada día el público pide más. La música que va con la novela y sus respuestas al teléfono ayudan. #locutor: Lupita #portrait: asistente #layout: left
Y cuidado con los sobres: cada día corrupto hace más probable un escándalo. Cuando termine, pulse «Cerrar el día».
Ahora vienen los diez días que cuentan. Que no me tiemble el rating. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
