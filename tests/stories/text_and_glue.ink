// Text, glue, line breaks and whitespace clean-up.
Plain line.
   Leading and    repeated   spaces   are cleaned.
Glue joins <>
this line to the one before.
A line ending in glue <>
-> next

=== next ===
continues in another knot.
Two <> <> glues <> in a row.
Line with trailing glue <>

<> after blank lines.
{say("inline")} function text joins.
Before {say("mid")} after.
Words{nothing()} touching.
A {nothing()} gap.
Ends here.
-> END

=== function say(x) ===
  ~ return x + "!"

=== function nothing() ===
~ return
