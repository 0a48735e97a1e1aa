// Sala de pruebas: una sola línea, para ver cerrarse el panel.
Corte, se imprime. #locutor: Lupita #portrait: asistente #layout: right
