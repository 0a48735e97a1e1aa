VAR laps = 0
-> loop
=== loop ===
~ laps++
Stopping: {one|two|three}.
Cycle: {&red|green|blue}.
Once: {!first|second}.
Shuffle: {~a|b|c|d}.
Shuffle once: {~!x|y|z}.
Shuffle stopping: {shuffle stopping: p|q|r}.
Empty parts: {|filled|}.
{stopping:
- Multi one.
- Multi two.
}
{cycle:
- Cycle block one.
- Cycle block two.
}
{shuffle:
- Shuffle block one.
- Shuffle block two.
- Shuffle block three.
}
{ laps < 8:
  + [Loop again] -> loop
}
+ [Finish] -> END
