// Día 1, oficina del tutorial: bienvenida y vuelta general al día de trabajo.
¡Te damos la bienvenida a la oficina de producción! Toca la pantalla, haz clic o pulsa Espacio para seguir leyendo. #locutor: Lupita #portrait: asistente #layout: left
Cuando alguien espere tu respuesta, toca la que quieras, o pulsa 1, 2 o 3 para la primera, la segunda o la tercera.
Soy Lupita, tu asistente. Sé dónde están el café, los guiones y todos los secretos de este canal.
Desde hoy produces «Lágrimas de Terciopelo», la novela de las nueve.
Tienes diez días para salvar esta novela. Ni uno más, ni uno menos. #locutor: Doña Imelda #portrait: productora #layout: right
Mira arriba, en la barra: el rating, la reputación y el dinero. Si cualquiera llega a cero, se acaba la novela... y tu contrato. #layout: right_barra
Y al final de los diez días haré la cuenta de lo bueno y lo malo que hayas hecho. Yo todo lo anoto. #layout: right
Cada mañana sonará el teléfono: fans, quejas... y a veces gente de dudosa reputación. #locutor: Lupita #portrait: asistente #layout: left
Después escribes el guion, eliges a los actores, armas la producción y ves los resultados del día.
Hoy es día de práctica: yo te acompaño en cada paso.
Cuando quieras, toca la computadora para escribir el primer episodio.
-> END
