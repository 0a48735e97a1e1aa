// Llamada de un televidente furioso.
¿Ahí es donde hacen esa novela? ¡Exijo hablar con quien la produce! #locutor: Don Ramiro #portrait: fan_enojado_senor #layout: left
Llevo treinta años viendo novelas y jamás había visto semejante descaro.
¡El galán tuvo amnesia tres veces en una semana! ¡Tres! Ni mi suegra olvida tanto.
Y la villana sigue viva. ¡Yo la vi caer de un helicóptero a un volcán, con estos ojos!
* [Es un giro dramático.]
    ¿Giro? ¡El que dio un giro fue mi sillón! Me caí del puro coraje.
* [Lo vamos a revisar.]
    Eso mismo dijeron con la gemela malvada. Y ahora resulta que eran trillizas.
* [¿Y por qué la sigue viendo?]
    ¡Porque alguien tiene que vigilarlos! Y porque ya pagué el cable, caramba.
- Esta noche la veo otra vez, pero que conste que la veo enojado. ¡Buenas tardes!
-> END
