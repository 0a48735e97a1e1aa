VAR mood = "calm"
-> start
=== start ===
# knot tag one
# knot tag two
Line one # a # b
Line {mood} with tag # mood:{mood}
{tagged()} and more # outer
Glued <> # t1
text # t2
* Choice with tag # ctag
  Chosen with # after-choice
* [Bracket # btag] Rest # rtag
  Rest chosen.
* Mixed[ part # mtag] shown # stag
- Gather line # g
-> END

=== function tagged() ===
In function # ftag
~ return
