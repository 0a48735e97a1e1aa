// Llamada del presidente del club de fans.
¡Qué onda! Soy Kevin, presidente del Club de Fans Oficial de «Lágrimas de Terciopelo». #locutor: Kevin #portrait: fan_chico #layout: left
Somos catorce miembros. Bueno, trece: mi abuela se salió porque los martes juega dominó.
¡La escena del granero en llamas estuvo brutal! Mi mamá gritó tanto que vino el vecino a ver qué pasaba.
Ya hicimos camisetas que dicen «Team Villana». Se acabaron en una tarde.
* [¡Ustedes son lo máximo!]
    ¡Lo sabía! Le voy a contar al club que en la oficina nos quieren. Van a llorar. Bueno, yo ya estoy llorando.
* [¿Team Villana? ¡Si es la mala!]
    Es mala, pero con estilo. Nadie en la tele avienta una copa de vino como ella.
- Ese muchacho llama cada semana. Ya le tengo cariño. #locutor: Lupita #portrait: asistente #layout: right
¡Me voy, que tengo que editar el video de la boda con música triste! ¡Sigan así! #locutor: Kevin #portrait: fan_chico #layout: left
-> END
