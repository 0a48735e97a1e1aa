// Day 1, on opening the script board.
This is the script board. Press five genres: the one you repeat in the first four presses decides the type of novela. #locutor: Lupita #portrait: asistente #layout: left
If two tie, or you repeat none, luck decides.
Corruption and Pure evil are shortcuts: nobody stops you, but the script comes out corrupt.
Today the network already asked for romance: the casting and the production will be romantic, whatever the board says. #locutor: Doña Imelda #portrait: productora #layout: right
At the fifth press, press “Write script”. #locutor: Lupita #portrait: asistente #layout: left
-> END
