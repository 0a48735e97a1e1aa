// Day 1 of Desafío, on opening the production: the usual tutorial, but in Desafío the music
// counts (PhaseChange.tutorialProductionDesafio).
Now, the production: tap an idea to delete it. The good ones score points and the bad ones take them away. #locutor: Lupita #portrait: asistente #layout: left
The frame tells which is which: turquoise with a star, good; cracked red, bad; purple with coins, shady.
The shady ones score too, but if you keep one, the episode comes out corrupt, you lose a good action and a scandal comes closer. Today there are two, so you get to know them.
At the third deletion, the production is accepted by itself. If you like what is left, press “Accept production” sooner.
Then choose the music: in Challenge mode, the one that matches the novela's type scores points.
The audience forgives a bad hairdo, but never a bad episode. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
