// Day 1, the tutorial office: a welcome and a first look at the working day.
Welcome to the production office! Tap the screen, click or press Space to read on. #locutor: Lupita #portrait: asistente #layout: left
When someone waits for your answer, tap the one you like, or press 1, 2 or 3 for the first, the second or the third.
I am Lupita, your assistant. I know where the coffee is, where the scripts are, and every secret of this network.
From today you produce “Lágrimas de Terciopelo”, the nine o'clock novela.
You have ten days to save this novela. Not one more, not one less. #locutor: Doña Imelda #portrait: productora #layout: right
Look up at the bar: the rating, the reputation and the money. If any of them reaches zero, the novela is over... and so is your contract. #layout: right_barra
And at the end of the ten days I will add up the good and the bad you have done. I write everything down. #layout: right
Every morning the phone will ring: fans, complaints... and now and then people of doubtful reputation. #locutor: Lupita #portrait: asistente #layout: left
Then you write the script, choose the actors, put the production together and see the day's results.
Today is a practice day: I will be with you at every step.
Whenever you are ready, tap the computer to write the first episode.
-> END
