// The office phone rings every morning.
Riiing! Riiing! Riiiiing! #locutor: Phone #portrait: telefono #layout: left
The phone! Answer it to hear who is calling, or hang up if you are in for nobody today. #locutor: Lupita #portrait: asistente #layout: right
Or go straight to the computer and write the script. The phone takes offence, but it gets over it.
Riiiiiiiing! #locutor: Phone #portrait: telefono #layout: left
-> END
