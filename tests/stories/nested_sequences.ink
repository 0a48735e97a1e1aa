VAR n = 0
-> loop
=== loop ===
~ n++
{n}: {one|two {&inner a|inner b}|three}
{n}: {~{a|b}|{c|d}|e}
{n}: {!once|twice|}
{n}: {&{~x|y}|z}
Function sequence: {seqf()}
{stopping:
- Block stop A.
- Block stop B {n}.
}
{once:
- Once block 1.
- Once block 2.
}
{shuffle once:
- Shuffle once 1.
- Shuffle once 2.
- Shuffle once 3.
}
{cycle:
- SC 1.
- SC 2.
}
{ n < 7:
  + [Next] -> loop
}
+ [Stop] -> END

=== function seqf() ===
~ return "{one|two|three}"
