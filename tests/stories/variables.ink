VAR a = 7
VAR b = 2
VAR f = 1.5
VAR s = "text"
VAR flag = true
CONST LIMIT = 10
VAR target = -> place
Ints: {a + b} {a - b} {a * b} {a / b} {a % b} {-a / b} {-a % b} {a mod b}
Floats: {f * 2} {f / 2} {a / 2.0} {f + 0.1} {1.0 / 3} {0.1 + 0.2} {f * f}
Mixed: {a + f} {FLOOR(f)} {CEILING(f)} {INT(f)} {FLOAT(a) / b} {POW(b, 10)} {POW(2.0, 0.5)} {MIN(a, b)} {MAX(a, f)}
Compare: {a > b} {a < b} {a == 7} {a != 7} {a >= 7} {b <= 1} {f == 1.5}
Logic: {flag and a > 1} {flag or false} {not flag} {!(a > 1)} {flag && b == 2}
Strings: {s + "!"} {s == "text"} {s != "x"} {s ? "ex"} {s !? "z"} {"n=" + a} {"f=" + f}
Bool math: {flag + 1} {flag * 5}
Const: {LIMIT * 2}
~ a = a + 1
~ a++
~ b--
~ f += 0.25
~ s = s + " more"
After: {a} {b} {f} {s}
~ temp t = a * 10
~ t = t / 3
Temp: {t}
Big: {1000000 * 1000000} {100000000 * 100000000 * 1000} {1.0 * 123456789012}
Small: {1.0 / 1000000} {1.0 / 10000000} {-1.5 * 2.5}
-> target

=== place ===
Diverted through a variable.
~ target = -> final
-> target

=== final ===
Final.
-> END
