// Test room: odd tags, to see how the panel takes them.
Test tags. #locutor:    Lupita   #Locutor: Nadie #portrait: fan:enojado #sinvalor
