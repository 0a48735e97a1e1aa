VAR bell = 0
-> hall

=== hall ===
The hall. {hall > 1: Again.}
<- bell_rope("north")
<- bell_rope("south")
<- exits
* [Wait] Waiting.
  -> hall

=== bell_rope(side) ===
* [Pull the {side} rope]
  ~ bell++
  The {side} bell rings ({bell}).
  -> hall

=== exits ===
{ bell >= 2:
  + [Leave by the door] -> outside
}
-> DONE

=== outside ===
Outside after {bell} bells.
<- farewell
- -> END

=== farewell ===
* [Wave] You wave.
* [Nod] You nod.
- The end of the thread.
-> DONE
