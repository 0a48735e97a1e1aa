// A fault met while looking past a finished line: the line is still given, and the fault comes
// with the next continue. Arithmetic without a number stops at once instead.
VAR zero = 0
Pick a fault.
* [In the text of a choice] -> choice_text
* [No number at all] -> no_number
* [In the next line] -> next_line
* [None] -> fine

=== choice_text ===
The line before the fault.
+ [Broken {INT("text")}] -> END

=== no_number ===
The line before no number.
{7 % zero}
-> END

=== next_line ===
The line before a faulty line.
{"text" > 2} never printed.
-> END

=== fine ===
No fault.
-> END
