// Llamada de una fan feliz.
EXTERNAL rating()
¿Bueno? ¿Es la oficina de «Lágrimas de Terciopelo»? ¡Ay, qué emoción, me contestaron! #locutor: Doña Cuca #portrait: dona_cuca #layout: left
Habla Doña Cuca, su fan número uno. Bueno, la número dos: mi gato Bigotes se sienta más cerca de la tele.
¡Anoche lloré tanto que se me corrió el rímel hasta las rodillas!
Y cuando el galán dijo «Te amo, pero soy tu primo lejano»... ¡me desmayé en el sofá!
* [¡Gracias, Doña Cuca!]
    ¡Gracias a ustedes, corazón! Bigotes y yo no nos perdemos ni un capítulo. Ni los comerciales.
* [¿Y qué opina Bigotes?]
    Bigotes maúlla en las escenas de besos. Es un romántico, como su dueña.
- {rating() >= 5:¡Y qué rating tienen! Mi comadre dice que es gracias a mí.|Dicen que el rating anda bajito, pero yo le cuento la novela a todo el barrio.}
Bueno, ya cuelgo, que se me quema el arroz. ¡Sigan así, que esa novela me da vida! ¡Besitos!
-> END

// El juego dice el rating del día; fuera del juego, un rating a medias.
=== function rating() ===
~ return 5
