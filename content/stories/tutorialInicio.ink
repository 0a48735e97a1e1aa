// Día 1, oficina del tutorial: bienvenida y vuelta general al día de trabajo.
¡Bienvenido a la oficina de producción! Toca la pantalla, haz clic o pulsa Espacio para seguir leyendo. #locutor: Lupita #portrait: asistente #layout: left
Soy Lupita, tu asistente. Sé dónde están el café, los guiones y todos los secretos de este canal.
Desde hoy produces «Lágrimas de Terciopelo», la novela de las nueve.
Tienes diez días para salvar esta novela. Ni uno más, ni uno menos. #locutor: Doña Imelda #portrait: productora #layout: right
Cuida la reputación, el dinero y el rating. Si cualquiera llega a cero, se acaba la novela... y tu contrato.
Y al final de los diez días haré la cuenta de lo bueno y lo malo que hayas hecho. Yo todo lo anoto.
Cada mañana sonará el teléfono: fans, quejas... y a veces gente de dudosa reputación. #locutor: Lupita #portrait: asistente #layout: left
Después escribes el guion, eliges a los actores, armas la producción y ves los resultados del día.
Hoy es día de práctica: yo te acompaño en cada paso.
Cuando estés listo, toca la computadora para empezar a escribir el primer episodio.
-> END
