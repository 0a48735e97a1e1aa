// Desafío: Kevin asks for something for the fan club, and what he is told counts (tag "reaccion").
Hey there! Kevin again, from the Fan Club. There are sixteen of us now! #locutor: Kevin #portrait: fan_chico #layout: left
On Saturday we are watching the episode on a giant screen. Well, on my aunt's TV.
Could you send us something signed by the cast?
* [Of course! We will send a signed poster.]
    No way! I am putting it up everywhere online. Everybody is going to talk about the novela! #reaccion: elogio
* [Not right now, Kevin.]
    Oh... all right. Then we will just watch the episode. #reaccion: abucheo
* [Come and watch a shoot instead.]
    Really? I am telling everyone! Even my grandma is coming back to the club. #reaccion: aplauso
- Thank you! I am off to make the new T-shirts.
-> END
