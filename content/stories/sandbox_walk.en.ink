// A short chat in the walking room: while it lasts, the producer stands still.
This is the walking room. Walk with the arrows or with A and D. #locutor: Lupita #portrait: asistente #layout: left
While we chat you stand still: first the chat, then the walk.
* [Take a stroll]
  Off you go, stretch your legs! #locutor: Lupita
* [Stay here]
  As you wish, I will wait for you here. #locutor: Lupita
- -> END
