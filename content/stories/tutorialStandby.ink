// Día 1, en los resultados: pagos y cierre del día.
¡Nuestro primer episodio ya salió al aire! Aquí está el resumen del día. #locutor: Lupita #portrait: asistente #layout: left
Aquí ve el rating ganado, los ingresos, la reputación y el total. En rojo, lo que debemos: actores y producción.
Cada costo tiene su botón de pago. Al pagar, se descuenta del dinero y del total, y la cifra se pone verde.
Cada costo se paga una sola vez: después, su botón se queda apagado. Aquí no se paga dos veces lo mismo.
Si paga los dos, suma una buena acción. Si no, al cerrar pierde una, y también reputación.
Y hoy solo tenemos un punto de reputación. Si lo perdemos, yo misma apago las cámaras. #locutor: Doña Imelda #portrait: productora #layout: right
Si el episodio gana 6 puntos de rating o más, suben la reputación y el rating; si gana menos, baja el rating. Al pulsar «Cerrar el día», los ingresos entran a la caja. #locutor: Lupita #portrait: asistente #layout: left
Cuando termine, cierre el resumen. Empieza el día 1 de verdad y, por la mañana, sonará el teléfono.
Bien hecho. Ahora vienen los diez días que cuentan. Que no me tiemble el rating. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
