// Test room: two lines in a row.
First take. #locutor: Lupita #portrait: asistente #layout: left
Second take, and the good one. #locutor: Doña Imelda #portrait: productora #layout: right
