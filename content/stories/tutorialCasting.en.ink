// Day 1, on opening the casting.
Casting time! First choose a leading man, then an actress: tap their card. #locutor: Lupita #portrait: asistente #layout: left
For romance, look for someone with at least three of these words: Charming, Seductive, Flirty, Confident, Sweet.
Only those who fit score, the more the higher their quality. But everyone is paid: the fee is on the card.
The red button at the bottom left, “Start over”, starts the run from scratch: do not press it out of nerves.
Choose with your heart, but pay with your head. #locutor: Doña Imelda #portrait: productora #layout: right
-> END
