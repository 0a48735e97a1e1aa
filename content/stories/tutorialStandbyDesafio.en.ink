// Day 1 of Desafío, at the results: the usual tutorial, with Desafío's numbers and rules
// (PhaseChange.tutorialStandbyDesafio).
Our first episode is on the air! Here is the summary of the day. #locutor: Lupita #portrait: asistente #layout: left
Here you see the rating earned, the revenue, the reputation and the total. In red, what we owe: the actors and the production.
Each cost has its pay button and is paid only once. Careful: in Challenge mode they cost more every day, and stars charge dearly.
If you pay both and the episode is a good one, you earn a good action. If you leave a bill unpaid, closing the day costs you one, and reputation too.
We start with three points of reputation. Do not waste them. #locutor: Doña Imelda #portrait: productora #layout: right
Today an episode is good from 7 rating points, and every day the audience asks for more. Music that matches the novela helps, and what you answer on the phone counts too. #locutor: Lupita #portrait: asistente #layout: left
And watch out for envelopes: every corrupt day makes a scandal more likely.
When you are done, close the summary. Day 1 begins for real and, in the morning, the phone will ring.
Well done. Now come the ten days that count. Do not let my rating tremble. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
