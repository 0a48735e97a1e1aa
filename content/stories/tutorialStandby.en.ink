// Day 1, at the results: the payments and closing the day.
Our first episode is on the air! Here is the summary of the day. #locutor: Lupita #portrait: asistente #layout: left
Here you see the rating earned, the revenue, the reputation and the total. In red, what we owe: the actors and the production.
Each cost has its pay button. Paying takes it off the money and off the total, and the figure turns green.
Each cost is paid only once: after that, its button stays off. Nobody pays the same bill twice here.
If you pay both, you earn a good action. If not, closing the day costs you one, and reputation too.
And today we have only one point of reputation. If we lose it, I will switch off the cameras myself. #locutor: Doña Imelda #portrait: productora #layout: right
If the episode earns 6 rating points or more, the reputation and the rating go up; if it earns fewer, the rating goes down. When you press “Close the day”, the revenue goes into the till. #locutor: Lupita #portrait: asistente #layout: left
When you are done, close the summary. Day 1 begins for real and, in the morning, the phone will ring.
Well done. Now come the ten days that count. Do not let my rating tremble. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
