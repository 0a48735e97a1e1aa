// Test room: two choices in three slots.
What shall we rehearse first? #locutor: Doña Imelda #portrait: productora #layout: right
* [The kissing scene]
  Kiss rehearsed. Nobody laughed. Almost nobody. #locutor: Lupita #portrait: asistente #layout: left
* [The fainting scene]
  A perfect faint. The cushion saved the take. #locutor: Lupita #portrait: asistente #layout: left
- And now, let's shoot! #locutor: Doña Imelda #portrait: productora #layout: right
