// A fan outraged by the wedding that never was.
You people ruined my life! Well, my night. But it was a very important night. #locutor: Yesenia #portrait: yesenia #layout: left
I invited my friends to watch the wedding, I made tamales, I hung up balloons... and the bride never came!
Forty minutes of people waiting in a church! Even the priest fell asleep!
And at the end, a bleach commercial and “To be continued”. My anger is what will be continued!
* [I am very sorry, Yesenia.]
    Being sorry will not give me back my tamales. Well, I did eat them, but very sadly.
* [That is suspense for you.]
    Suspense? Suspense is my patience, hanging by a thread!
- I think the bride will make it tomorrow. I think. #locutor: Lupita #portrait: asistente #layout: right
I will watch it tomorrow. And if that bride does not show up, I will call again and put my mom on! #locutor: Yesenia #portrait: yesenia #layout: left
-> END
