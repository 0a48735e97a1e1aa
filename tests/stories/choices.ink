VAR coins = 2
VAR rounds = 0
-> hub

=== hub ===
~ rounds++
The hub. Round {rounds}, hub seen {hub} times.
* Once-only choice
  You took the once-only one.
  -> hub
+ Sticky choice
  Sticky again.
  {rounds > 4: -> leave}
  -> hub
* {coins > 1} Conditional on coins
  ~ coins = coins - 1
  Spent a coin; {coins} left.
  -> hub
* [Choice-only text] and then
  Only the bracketed part was on the choice.
  -> hub
* Mixed [text] result
  -> hub
* -> leave

=== leave ===
Leaving.
* First
  -> nested
* Second
  -> nested

=== nested ===
Nested choices:
* Outer A
  ** Inner A1
     A1 chosen.
  ** Inner A2
     A2 chosen.
  -- Inner gather.
* Outer B
  B chosen.
- Outer gather.
-> fallbacks

=== fallbacks ===
* Only once
  -> fallbacks
* -> done

=== done ===
Fallback taken.
-> END
