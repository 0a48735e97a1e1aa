// Desafío: Don Ramiro vuelve a quejarse, y lo que se le contesta cuenta (etiqueta "reaccion").
¡Otra vez yo, Don Ramiro! Ya sé que no me quieren oír, pero me van a oír. #locutor: Don Ramiro #portrait: fan_enojado_senor #layout: left
Ayer el galán se casó con la hermana de su suegra. ¡Ni con un árbol genealógico se entiende!
Si hoy no mejora, le escribo al periódico. Tengo la carta lista, con copia al canal.
* [Tiene razón. Lo vamos a arreglar.]
    Así me gusta. Le voy a decir a mi compadre que le dé otra oportunidad. #reaccion: aplauso
* [Si no le gusta, cambie de canal.]
    ¡Ah, qué bonito! Ahorita mismo echo la carta al buzón. #reaccion: queja
* [¿Y si mejor nos escribe a nosotros?]
    ¿A ustedes? Bueno... pero si no contestan, la mando al periódico.
- Buenas tardes. Y arreglen lo de la suegra.
-> END
