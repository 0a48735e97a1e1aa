// Desafío: la corrupción sale a la luz (PhaseChange.scandalStory).
¡Salió en todos los periódicos: «Los sobres amarillos de Lágrimas de Terciopelo»! #locutor: Lupita #portrait: asistente #layout: right
El canal está furioso y los patrocinadores piden su dinero de vuelta.
Esto nos cuesta reputación y dinero. La próxima vez, piénselo dos veces antes de aceptar un sobre.
-> END
