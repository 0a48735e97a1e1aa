// Desafío: Doña Cuca llama otra vez, y esta vez lo que se le contesta cuenta. La etiqueta
// "reaccion" de la línea que sigue a cada respuesta dice cómo la tomó (docs/stories.md).
¿Bueno? ¿La oficina de «Lágrimas de Terciopelo»? ¡Soy yo otra vez, Doña Cuca! #locutor: Doña Cuca #portrait: dona_cuca #layout: left
Mañana vienen mis comadres del mercado a ver la novela conmigo. ¡Diez señoras y un perico!
¿Usted cree que el capítulo de hoy les va a gustar?
* [¡Les va a encantar, Doña Cuca!]
    ¡Ay, qué gusto! Voy a hacer tamales y a avisarle a toda la colonia que la vean. #reaccion: aplauso
* [No sé, hoy viene flojito.]
    ¿Flojito? Entonces mejor les pongo el futbol a las comadres... #reaccion: abucheo
* [Salúdeme al perico.]
    ¡Se lo saludo! Y a las comadres les digo que ahí la tratan a una como reina. #reaccion: elogio
- ¡Besitos, que se me quema el arroz!
-> END
