// Day 1, when the production opens.
We have a script and a cast. Now, the production: the board holds ideas for the episode. #locutor: Lupita #portrait: asistente #layout: left
There are good ideas for the genre, bad ideas and, today, two corruption ideas. That is why you see six.
The frame tells which is which: turquoise with a star, good; cracked red, bad; purple with coins, shady.
On an ordinary day the corruption ideas only appear if the script came out corrupt.
Tap an idea to drop it. The good ones score points; the bad ones cost points.
The corruption ideas score too... but if you keep one, the episode comes out corrupt and you lose a good action. How you sleep at night is up to you.
If you drop both of them, the episode comes out clean, even if the script was corrupt.
At the third drop the production is accepted by itself. If you like what is left, press “Accept production” before that.
Then you choose the music: romance, drama, suspense or comedy. It does not change the points: tap one and the episode is ready.
The audience forgives a bad hairdo, but never a bad episode. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
