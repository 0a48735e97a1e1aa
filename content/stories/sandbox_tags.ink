// Sala de pruebas: etiquetas raras, para ver cómo las trata el panel.
Etiquetas de prueba. #locutor:    Lupita   #Locutor: Nadie #portrait: fan:enojado #sinvalor
