// Day 1, when the casting opens.
Casting time! First, the leading man: there are three actors on screen. Tap the one you like. #locutor: Lupita #portrait: asistente #layout: left
Then three actresses appear. Choose one and the casting is closed.
Each card shows the name, the quality and five words that describe the actor.
Three or more of those five words tell the actor's genre; one or two on their own do not count.
For romance, look for someone with at least three of these: Charming, Seductive, Flirty, Confident, Sweet.
Only the actors who fit the type of novela score points. In every group of three, at least one fits.
Each actor who fits scores five points for each point of quality. But everyone gets paid, fit or not: the more quality, the bigger the fee. Actors have to eat too, even if they say they live on applause.
With our reputation today, only beginners come to us. With more fame, better stars will come.
The colour of the frame tells the quality too. And the red button at the bottom left, “Start over”, starts the game from scratch: do not press it out of nerves.
Choose with your heart, but pay with your head. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
