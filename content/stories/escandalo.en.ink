// Desafío: the corruption comes to light (PhaseChange.scandalStory).
It is in every newspaper: «The yellow envelopes of Lágrimas de Terciopelo»! #locutor: Lupita #portrait: asistente #layout: right
The channel is furious and the sponsors want their money back.
This costs us reputation and money. Next time, think twice before taking an envelope.
-> END
