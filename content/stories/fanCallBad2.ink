// Llamada de una fan indignada por la boda que no fue.
¡Ustedes me arruinaron la vida! Bueno, la noche. Pero era una noche muy importante. #locutor: Yesenia #portrait: yesenia #layout: left
Invité a mis amigas a ver la boda, hice tamales, colgué globos... ¡y la novia nunca llegó!
¡Cuarenta minutos de gente esperando en una iglesia! ¡Hasta el padre se quedó dormido!
Y al final, un comercial de cloro y «Continuará». ¡Continuará mi coraje, eso sí!
* [Lo siento mucho, Yesenia.]
    Sentirlo no me devuelve mis tamales. Bueno, sí me los comí, pero con mucha tristeza.
* [Así es el suspenso.]
    ¿Suspenso? ¡Suspenso es mi paciencia, que cuelga de un hilito!
- Yo creo que mañana la novia sí llega. Creo. #locutor: Lupita #portrait: asistente #layout: right
Mañana la veo. ¡Y si esa novia no llega, llamo otra vez y le paso a mi mamá! #locutor: Yesenia #portrait: yesenia #layout: left
-> END
