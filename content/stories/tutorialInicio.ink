// Día 1, oficina del tutorial: bienvenida y vuelta general al día de trabajo.
¡Le damos la bienvenida a la oficina de producción! Toque la pantalla, haga clic o pulse Espacio para seguir leyendo. #locutor: Lupita #portrait: asistente #layout: left
Cuando alguien espere su respuesta, toque la que quiera, o pulse 1, 2 o 3 para la primera, la segunda o la tercera.
Soy Lupita, su asistente. Sé dónde están el café, los guiones y todos los secretos de este canal.
Desde hoy usted produce «Lágrimas de Terciopelo», la novela de las nueve.
Tiene diez días para salvar esta novela. Ni uno más, ni uno menos. #locutor: Doña Imelda #portrait: productora #layout: right
Mire arriba, en la barra: el rating, la reputación y el dinero. Si cualquiera llega a cero, se acaba la novela... y su contrato. #layout: right_barra
Y al final de los diez días haré la cuenta de lo bueno y lo malo que haya hecho. Yo todo lo anoto. #layout: right
Cada mañana sonará el teléfono: fans, quejas... y a veces gente de dudosa reputación. #locutor: Lupita #portrait: asistente #layout: left
Después escribe el guion, elige a los actores, arma la producción y ve los resultados del día.
Hoy es día de práctica: yo la acompaño en cada paso.
Cuando quiera, toque la computadora para escribir el primer episodio.
-> END
