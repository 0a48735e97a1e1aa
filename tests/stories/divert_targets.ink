VAR target = -> second
VAR n = 3
VAR loops = 0
Printing a divert target: {target}
-> first
=== first ===
Visits {first}. Turns since second: {TURNS_SINCE(-> second)}.
~ call_twice()
~ loops++
{ loops < 2: -> first }
-> target
=== second ===
Second. Read count of first: {READ_COUNT(-> first)}.
~ n = n * 2
-> third(n, -> ending)
=== third(x, -> next) ===
Third with {x}.
-> next
=== ending ===
Ending. {next_turn()}
* [Tunnel out] -> tun -> fin
* [Done] -> DONE
=== tun ===
Tunnel. {TURNS()}
->->
=== fin ===
Finished.
-> END
=== function call_twice() ===
Called twice?
=== function next_turn() ===
~ return TURNS() + 1
