// Day 1, at the results: the payments and closing the day.
Our first episode is on the air! Up there are your grade and your figures; in red, what we owe. #locutor: Lupita #portrait: asistente #layout: left
Pay the actors and the production: if you pay both, you earn a good action; if not, closing the day costs you one, and reputation too.
And today we have only one point of reputation. If we lose it, I will switch off the cameras myself. #locutor: Doña Imelda #portrait: productora #layout: right
With 60 points or more, the reputation and the rating go up; with fewer, the rating goes down. #locutor: Lupita #portrait: asistente #layout: left
When you are done, press “Close the day”: the revenue goes into the till and day 1 begins for real.
Now come the ten days that count. Do not let my rating tremble. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
