// The LIST functions, with items in arithmetic.
LIST colours = red, (green), blue, (yellow)
LIST numbers = one = 1, two, three, four, five, (six)
LIST letters = a = 5, b = 3, c = 8
VAR none = ()
Count: {LIST_COUNT(colours)} {LIST_COUNT(none)} {LIST_COUNT(LIST_ALL(numbers))}.
Min and max: {LIST_MIN(colours)} {LIST_MAX(colours)} [{LIST_MIN(none)}] [{LIST_MAX(none)}].
Value: {LIST_VALUE(blue)} {LIST_VALUE(colours)} {LIST_VALUE(none)} {LIST_VALUE(c)}.
All: {LIST_ALL(colours)} / {LIST_ALL(green)} / {LIST_ALL(letters)}.
Invert: {LIST_INVERT(colours)} / [{LIST_INVERT(LIST_ALL(colours))}] / {LIST_INVERT(none)}.
Range: {LIST_RANGE(LIST_ALL(numbers), 2, 4)} / {LIST_RANGE(LIST_ALL(numbers), two, five)} / [{LIST_RANGE(LIST_ALL(numbers), 7, 9)}] / [{LIST_RANGE(none, 1, 3)}].
Range by lists: {LIST_RANGE(LIST_ALL(numbers), (two, four), (three, five))}.
From a number: {colours(2)} [{colours(9)}] {numbers(6)} {letters(3)}.
Arithmetic: {red + 1} {blue - 1} [{blue + 5}] {(red, blue) + 1} {LIST_VALUE(three) * 10} {LIST_VALUE(c) + LIST_VALUE(a)}.
~ temp n = one
~ n++
~ n += 2
Stepped to {n}.
~ temp total = 0
~ temp item = LIST_MIN(LIST_ALL(numbers))
- (loop)
~ total += LIST_VALUE(item)
~ item++
{item: -> loop}
Sum of all numbers: {total}.
Comparisons: {(red) < (blue)} {(blue) < (red)} {(red, blue) > (green)} {(blue) > (red, green)}.
More: {(red, blue) >= (red)} {(red) <= (red, blue)} {(green) >= (red, blue)} {() < (red)} {(red) > ()} {() > ()}.
Equal: {(red, blue) == (blue, red)} {(red) == (red, blue)} {(red) != (blue)} {() == ()} {none == ()}.
-> END
