// EXTERNAL functions that the story's own functions stand in for when nothing is bound.
EXTERNAL rating()
EXTERNAL greet(name)
EXTERNAL clamp(x, low, high)
VAR seen = 0
The rating is {rating()}.
{greet("Ana")} {greet("Luis")}
~ temp r = clamp(rating() * 3, 0, 10)
Clamped: {r}.
* {rating() > 3} [Celebrate]
  ~ seen = clamp(seen + 20, 0, 10)
  Seen {seen}.
* [Carry on]
- {rating() >= 5: Good day|Slow day}.
-> END
=== function rating() ===
~ return 5
=== function greet(name) ===
~ return "Hola, " + name + "."
=== function clamp(x, low, high) ===
{ x < low:
  ~ return low
}
{ x > high:
  ~ return high
}
~ return x
