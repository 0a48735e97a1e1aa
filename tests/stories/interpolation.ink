VAR hero = "Lía"
VAR gold = 3
VAR price = 2.5
~ temp item = "espada"
{hero} tiene {gold} monedas y quiere una {item} de {price} monedas.
{hero} says: "{gold > 2:rich|poor}, {item}s cost {price * 2} for two."
Concatenated: {hero + " & " + item}
Number in text: [{gold * 100}] ({gold / 2}) {gold}{gold}
Ñandú, acentos: áéíóú {hero}.
* [Buy {item} for {price}]
  ~ gold = gold - price
  {hero} now has {gold}.
* {gold > 1} [Sell {gold} things]
  Sold.
- -> END
