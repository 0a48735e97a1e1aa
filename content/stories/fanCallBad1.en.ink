// A furious viewer calls.
Is this where they make that novela? I demand to speak to whoever produces it! #locutor: Don Ramiro #portrait: fan_enojado_senor #layout: left
I have been watching novelas for thirty years and I have never seen such nerve.
The leading man had amnesia three times in one week! Three! Not even my mother-in-law forgets that much.
And the villain is still alive. I saw her fall from a helicopter into a volcano, with my own eyes!
* [It is a dramatic twist.]
    A twist? The only twist was my armchair! I fell off it out of sheer rage.
* [We will look into it.]
    That is what you said about the evil twin. And now it turns out they were triplets.
* [Then why do you keep watching?]
    Because somebody has to keep an eye on you! And because I already paid for the cable, confound it.
- Tonight I will watch it again, but let it be known that I am watching it angry. Good afternoon!
-> END
