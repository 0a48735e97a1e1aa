// Desafío: Doña Cuca calls again, and this time what she is told counts. The tag "reaccion" on the
// line after each answer says how she took it (docs/stories.md).
Hello? Is this the office of «Lágrimas de Terciopelo»? It is me again, Doña Cuca! #locutor: Doña Cuca #portrait: dona_cuca #layout: left
Tomorrow my friends from the market are coming to watch the novela with me. Ten ladies and a parrot!
Do you think they will like today's episode?
* [They will love it, Doña Cuca!]
    Oh, how lovely! I will make tamales and tell the whole neighbourhood to watch. #reaccion: aplauso
* [I don't know, today's is a bit weak.]
    Weak? Then I had better put the football on for the ladies... #reaccion: abucheo
* [Say hello to the parrot.]
    I will! And I will tell the ladies that you treat a person like a queen there. #reaccion: elogio
- Kisses, my rice is burning!
-> END
