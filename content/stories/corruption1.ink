// Un operador político ofrece un trato turbio; Lupita reacciona a lo que se le contesta.
Buenas tardes. No diga mi nombre en voz alta. Llámeme solo «Licenciado». #locutor: El Licenciado #portrait: licenciado #layout: left
Represento a unos amigos muy queridos del Gobierno. Gente sencilla, que aprecia la buena televisión.
Solo le pido un favorcito: que su novela hable bonito de nuestro Candidato.
Un galán que vote bien, una villana que critique a la oposición... detallitos, nada más.
Por las molestias habría un sobre amarillo. Gordito. ¿Estamos de acuerdo?
* [Acepto. ¿Dónde firmo?]
    ¡Nada de firmas! Aquí todo es de palabra. Y las palabras se las lleva el viento.
    ¿El sobre? Ah, sí, el sobre... De eso hablamos otro día.
    ¿Con quién hablaba? Tiene la sonrisa de quien acaba de vender el alma... y a crédito. #locutor: Lupita #portrait: asistente #layout: right
    Si de verdad le va a cumplir, en el tablero del guion están los botones de corrupción. Yo no vi nada.
* [¡Ni lo sueñe! Aquí hacemos arte.]
    ¿Arte? Qué tierno. Hacía años que no oía esa palabra dentro de un canal.
    Guarde mi número. Bueno, no tengo número. Le hablo desde un teléfono público.
    ¡Así se habla! Ese «Licenciado» ya llamó a medio canal, y casi nadie le dice que no. #locutor: Lupita #portrait: asistente #layout: right
* [¿Qué tan gordito es el sobre?]
    Gordito como tamal de fiesta. Pero los detalles, en persona y sin testigos.
    ¿Preguntó cuánto trae el sobre? Yo no oí nada. Bueno, sí oí. Pero hago como que no. #locutor: Lupita #portrait: asistente #layout: right
- -> END
