// Mixing a list with a number where ink does not allow it fails at run time.
LIST colours = red, (green), blue
VAR n = 2
Before.
* [List times a number]
  ~ temp x = colours * n
  {x}
* [A number plus a list]
  {n + colours}
* [A list compared with a number]
  {colours == n: equal}
- After.
-> END
