// Suena el teléfono de la oficina cada mañana.
¡Riiing! ¡Riiing! ¡Riiiiing! #locutor: Teléfono #portrait: telefono #layout: left
¡El teléfono! Contesta para saber quién llama, o cuelga si hoy no estás para nadie. #locutor: Lupita #portrait: asistente #layout: right
O ve directo a la computadora a escribir el guion. El teléfono se ofende, pero se le pasa.
¡Riiiiiiiing! #locutor: Teléfono #portrait: telefono #layout: left
-> END
