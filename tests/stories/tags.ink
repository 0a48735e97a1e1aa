# story-level tag
Hello # speaker:ana # mood:calm
A line with a tag in the middle # first
Dynamic tag # score:{1 + 2} # name:{who}
No tags here.
# tag on its own line
Line after a lone tag.
* A choice # choice-tag
  After the choice # after
* [Hidden text choice # hidden-tag] Shown text
  -> ending
- Gathered # gather-tag
-> ending

VAR who = "bea"

=== ending ===
# knot-tag
The end. # final
-> END
