// The president of the fan club calls.
Hey there! I'm Kevin, president of the Official Fan Club of “Lágrimas de Terciopelo”. #locutor: Kevin #portrait: fan_chico #layout: left
We have fourteen members. Well, thirteen: my grandma left because she plays dominoes on Tuesdays.
The scene with the barn on fire was awesome! My mom screamed so loud the neighbour came over to see what was going on.
We already made T-shirts that say “Team Villain”. They sold out in one afternoon.
* [You guys are the best!]
    I knew it! I'm going to tell the club that the office loves us. They're going to cry. Well, I'm crying already.
* [Team Villain? But she's the bad one!]
    She's bad, but she has style. Nobody on TV throws a glass of wine like she does.
- That boy calls every week. I have grown fond of him. #locutor: Lupita #portrait: asistente #layout: right
I've got to go, I have to edit the wedding video with sad music! Keep it up! #locutor: Kevin #portrait: fan_chico #layout: left
-> END
