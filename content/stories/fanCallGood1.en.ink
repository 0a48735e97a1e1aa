// A happy fan calls.
EXTERNAL rating()
Hello? Is this the office of “Lágrimas de Terciopelo”? Oh, how exciting, somebody answered! #locutor: Doña Cuca #portrait: dona_cuca #layout: left
This is Doña Cuca, your number one fan. Well, number two: my cat Bigotes sits closer to the TV.
Last night I cried so much my mascara ran down to my knees!
And when the leading man said “I love you, but I am your distant cousin”... I fainted on the sofa!
* [Thank you, Doña Cuca!]
    Thank you, sweetheart! Bigotes and I never miss an episode. Not even the commercials.
* [And what does Bigotes think?]
    Bigotes meows at the kissing scenes. He is a romantic, like his owner.
- {rating() >= 5:And what a rating you have! My neighbour says it is all thanks to me.|They say the rating is a little low, but I tell the whole neighbourhood about the novela.}
Well, I must hang up, my rice is burning. Keep it up, that novela keeps me alive! Kisses!
-> END

// The game tells the day's rating; outside the game, a middling one.
=== function rating() ===
~ return 5
