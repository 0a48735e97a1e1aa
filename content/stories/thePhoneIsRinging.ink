// Suena el teléfono de la oficina cada mañana.
¡Riiing! ¡Riiing! ¡Riiiiing! #locutor: Teléfono #portrait: telefono #layout: left
¡El teléfono! Conteste para saber quién llama, o cuelgue si hoy no está para nadie. #locutor: Lupita #portrait: asistente #layout: right
O vaya directo a la computadora a escribir el guion. El teléfono se ofende, pero se le pasa.
¡Riiiiiiiing! #locutor: Teléfono #portrait: telefono #layout: left
-> END
