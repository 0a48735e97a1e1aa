// Day 1 of Desafío, when the production opens: the usual tutorial, but in Desafío the music
// counts (PhaseChange.tutorialProductionDesafio).
We have a script and a cast. Now, the production: the board holds ideas for the episode. #locutor: Lupita #portrait: asistente #layout: left
There are good ideas for the genre, bad ideas and, today, two corruption ideas. That is why you see six.
The frame tells which is which: turquoise with a star, good; cracked red, bad; purple with coins, shady.
On an ordinary day the corruption ideas only appear if the script came out corrupt.
Tap an idea to drop it. The good ones score points; the bad ones cost points.
The corruption ideas score too... but if you keep one, the episode comes out corrupt, you lose a good action and a scandal draws closer.
If you drop both of them, the episode comes out clean, even if the script was corrupt.
At the third drop the production is accepted by itself. If you like what is left, press “Accept production” before that.
Then you choose the music: romance, drama, suspense or comedy. In Challenge mode the one that matches the novela's type scores points.
The audience forgives a bad hairdo, but never a bad episode. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
