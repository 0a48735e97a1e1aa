// An EXTERNAL function with no ink function to stand in for it: both players refuse the story
// before its first line.
EXTERNAL beep()
Hello.
* [Beep]
  ~ beep()
* [Quiet]
- Bye.
-> END
