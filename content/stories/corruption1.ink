// Un operador político ofrece un trato turbio.
Buenas tardes. No diga mi nombre en voz alta. Llámeme solo «Licenciado». #locutor: El Licenciado #portrait: corruptor #layout: left
Represento a unos amigos muy queridos del Gobierno. Gente sencilla, que aprecia la buena televisión.
Solo le pido un favorcito: que su novela hable bonito de nuestro Candidato.
Un galán que vote bien, una villana que critique a la oposición... detallitos, nada más.
Por las molestias habría un sobre amarillo. Gordito. ¿Estamos de acuerdo?
* [Acepto. ¿Dónde firmo?]
    ¡Nada de firmas! Aquí todo es de palabra. Y las palabras se las lleva el viento.
    ¿El sobre? Ah, sí, el sobre... De eso hablamos otro día.
* [¡Ni lo sueñe! Aquí hacemos arte.]
    ¿Arte? Qué tierno. Hacía años que no oía esa palabra dentro de un canal.
    Guarde mi número. Bueno, no tengo número. Le hablo desde un teléfono público.
* [¿Qué tan gordito es el sobre?]
    Gordito como tamal de fiesta. Pero los detalles, en persona y sin testigos.
- Jefe... ¿con quién hablaba? Se le puso cara de villano de telenovela. #locutor: Lupita #portrait: asistente #layout: right
-> END
