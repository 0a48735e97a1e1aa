VAR zero = 0
Before.
* [Divide by zero] {10 / zero}
* [Mod by zero] {10 % zero}
* [Float by zero] {10.5 / zero}
* [Random backwards] {RANDOM(5, 1)}
* [Ok] Fine.
- -> END
