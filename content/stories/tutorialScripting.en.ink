// Day 1, when the script board opens.
This is the script board. Each button is a genre and shows a word. #locutor: Lupita #portrait: asistente #layout: left
Romance, Drama, Suspense and Comedy are the four genres we always have.
The two at the bottom, Corruption and Pure evil, are corrupt shortcuts. Nobody stops you from pressing them, but the script turns corrupt.
You have five presses. Every time you press a button, all the words change. The counter on the right tells you how many you have made and how many are left.
If you repeat a genre, that genre decides the type of novela. If two are tied, or you repeat none, luck decides.
Only the first four presses count towards the type. The fifth one is already late for the meeting.
At the fifth press the board locks and the type of novela appears. Then press “Write script”.
Today the network has already asked for romance: the casting and the production will be romantic, whatever the board says. #locutor: Doña Imelda #portrait: productora #layout: right
Go ahead, write your first episode! #locutor: Lupita #portrait: asistente #layout: left
-> END
