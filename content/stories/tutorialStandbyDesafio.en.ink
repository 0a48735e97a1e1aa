// Day 1 of Desafío, at the results: the payments and closing the day, with Desafío's numbers and
// rules (PhaseChange.tutorialStandbyDesafio).
Our first episode is on the air! Up there are your grade and your figures; in red, what we owe. #locutor: Lupita #portrait: asistente #layout: left
Pay the actors and the production: if you pay both and the episode is a good one, you earn a good action; if not, closing the day costs you one, and reputation too.
In Challenge mode everything costs more every day, and stars charge dearly. We start with three points of reputation: do not waste them. #locutor: Doña Imelda #portrait: productora #layout: right
Today an episode is good with 70 points, and every day the audience asks for more. Music that matches the novela and your answers on the phone help. #locutor: Lupita #portrait: asistente #layout: left
And watch out for envelopes: every corrupt day makes a scandal more likely. When you are done, press “Close the day”.
Now come the ten days that count. Do not let my rating tremble. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
