VAR depth = 0
Start.
-> greet("Ana") -> 
Between.
-> greet("Bo") -> count_down(3) ->
-> chooser ->
After chooser.
-> deep ->
-> END

=== greet(who) ===
Hello {who}.
->->

=== count_down(n) ===
{n}...
{ n > 0:
  -> count_down(n - 1) ->
}
->->

=== chooser ===
Pick a road.
* [Left] Left road.
  ->->
* [Right] Right road.
  -> detour ->
  ->->
* [Away] -> away

=== detour ===
A detour inside a tunnel.
->->

=== away ===
You went away for good.
-> END

=== deep ===
~ depth++
Level {depth}.
{ depth < 4: -> deep -> }
Back out of {depth}.
->->
