// Día 1, en los resultados: pagos y cierre del día.
¡Nuestro primer episodio ya salió al aire! Arriba están su nota y sus cifras; en rojo, lo que debemos. #locutor: Lupita #portrait: asistente #layout: left
Pague a los actores y la producción: si paga los dos, suma una buena acción; si no, al cerrar pierde una, y también reputación.
Y hoy solo tenemos un punto de reputación. Si lo perdemos, yo misma apago las cámaras. #locutor: Doña Imelda #portrait: productora #layout: right
Con 60 puntos o más, suben la reputación y el rating; con menos, baja el rating. #locutor: Lupita #portrait: asistente #layout: left
Cuando termine, pulse «Cerrar el día»: los ingresos entran a la caja y empieza el día 1 de verdad.
Ahora vienen los diez días que cuentan. Que no me tiemble el rating. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
