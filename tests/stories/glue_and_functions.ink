-> start
=== start ===
A{f(1)}B
A {f(0)} B
Start <>
{f(1)} <>
end.
Line with {g()}{g()} and {h()}.
  Indented line.
Trailing spaces here.   
Tab	separated	words.
Glue at start
<> of line.
Empty conditional {false: never} here.
{false: Never shown line.}
Next line after empty.
Multiple<>
<>
<>glue.
Choice time.
* Pick <>
  glued choice output.
* [Pick quietly] 
  Quiet.
- Gathered. <>
-> tail
=== tail ===
Tail text.
-> END

=== function f(x) ===
{x > 0: positive|not positive}

=== function g() ===
~ return "G"

=== function h() ===
  spaced out  

