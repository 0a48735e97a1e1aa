VAR big = 2147483647
VAR neg = -7
~ temp f = 7.0
Division: {7 / 2} {-7 / 2} {7.0 / 2} {f / 3} {10 / 4.0} {1 / 3.0}
Mod: {7 % 3} {neg % 3} {7.5 % 2} {-7.5 % 2}
Overflow: {big + 1} {big * big} {big * 2 * 2 * 2 * 2}
Rounding: {FLOOR(-1.5)} {CEILING(-1.5)} {INT(-1.5)} {INT(2.9)} {FLOAT(3)} {FLOAT(3) / 2}
Floats: {0.1 * 3} {1.0 / 3 * 3} {2.5 * 4} {100.0 * 100.0 * 100.0 * 100.0}
Small: {1.0 / 1024} {3.14159}
Pow: {POW(2, 31)} {POW(2, 0.5)} {POW(10, -2)} {POW(-2, 3)}
MinMax: {MIN(1, 2.5)} {MAX(-1, -2)} {MIN(3, 3)}
Compare: {1 == 1.0} {2 > 1.5} {0.1 + 0.2 == 0.3} {true == 1} {false < true}
Bools: {true} {false} {true + true} {not 0} {not 3} {!true}
Negation: {-neg} {- -neg} {-(3.5)}
Chained: {1 + 2 * 3 - 4 / 2} {(1 + 2) * (3 - 4) / 2} {10 - 2 - 3}
~ temp counter = 0
~ counter += 5
~ counter -= 2
~ counter++
~ counter--
Counter: {counter}
-> END
