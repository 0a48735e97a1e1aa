// Día 1, oficina del tutorial: lo justo para empezar.
¡Le damos la bienvenida a la oficina de producción! Soy Lupita, su asistente. Toque la pantalla o pulse Espacio para seguir leyendo. #locutor: Lupita #portrait: asistente #layout: left
Desde hoy usted produce «Lágrimas de Terciopelo». Tiene diez días para salvar esta novela. #locutor: Doña Imelda #portrait: productora #layout: right
Arriba, en la barra: el rating, la reputación y el dinero. Si cualquiera llega a cero, se acaba la novela... y su contrato. #layout: right_barra
Hoy es día de práctica: yo la acompaño en cada paso. #locutor: Lupita #portrait: asistente #layout: left
Toque la computadora para escribir el primer episodio.
-> END
