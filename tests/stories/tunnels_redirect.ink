-> main
=== main ===
Main begins.
-> detour -> after
=== detour ===
Detour.
* Go on
  ->->
* Jump elsewhere
  ->-> elsewhere
=== after ===
After the detour.
-> END
=== elsewhere ===
Somewhere else.
-> END
