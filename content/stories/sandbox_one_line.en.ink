// Test room: one single line, to watch the panel close.
Cut, print it. #locutor: Lupita #portrait: asistente #layout: right
