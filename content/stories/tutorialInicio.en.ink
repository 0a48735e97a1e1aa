// Day 1, the tutorial office: just enough to begin.
Welcome to the production office! I am Lupita, your assistant. Tap the screen or press Space to read on. #locutor: Lupita #portrait: asistente #layout: left
From today you produce “Lágrimas de Terciopelo”. You have ten days to save this novela. #locutor: Doña Imelda #portrait: productora #layout: right
Up in the bar: the rating, the reputation and the money. If any of them reaches zero, the novela is over... and so is your contract. #layout: right_barra
Today is a practice day: I will be with you at every step. #locutor: Lupita #portrait: asistente #layout: left
Tap the computer to write the first episode.
-> END
