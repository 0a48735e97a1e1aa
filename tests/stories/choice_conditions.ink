VAR gold = 3
VAR visits = 0
-> shop

=== shop ===
~ visits++
Shop, visit {visits}. Choices before: {CHOICE_COUNT()}.
* {gold > 0} {visits > 1} [Buy bread (1 gold)] 
  ~ gold--
  Bread bought. {gold} left.
  -> shop
+ {gold >= 2} Buy milk[] for two
  ~ gold -= 2
  -> shop
* (ask) Ask about {visits > 1:the weather again|the weather}
  "Sunny," says the baker. # speaker:baker
  -> shop
+ [Look at {~the cakes|the bread|the door}]
  You look. {shop.ask: You asked before.}
  {visits > 5: -> leave}
  -> shop
+ Leave # exit
  -> leave

=== leave ===
Left with {gold} gold after {visits} visits; asked {shop.ask} times.
* [A] A.
* [B] B.
* ->
- Gathered after leaving. Choice count {CHOICE_COUNT()}.
* Once more -> fallback_loop
* -> fallback_loop

=== fallback_loop ===
Loop {fallback_loop}.
* [Only choice] -> fallback_loop
+ -> finished

=== finished ===
Done.
-> END
