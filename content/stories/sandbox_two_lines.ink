// Sala de pruebas: dos líneas seguidas.
Primera toma. #locutor: Lupita #portrait: asistente #layout: left
Segunda toma, y la buena. #locutor: Doña Imelda #portrait: productora #layout: right
