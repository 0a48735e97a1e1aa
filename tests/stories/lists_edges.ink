// Lists from more than one LIST: equal values, the LISTs an emptied list keeps, and items
// named by their LIST.
LIST fruit = apple, (pear), plum
LIST veg = (bean), leek, pea
LIST tools = hammer = 2, saw = 1
VAR basket = (pear, bean)
VAR crate = ()
Basket: {basket}, min {LIST_MIN(basket)}, max {LIST_MAX(basket)}, value {LIST_VALUE(basket)}.
Mixed ties: {(apple, bean, hammer, saw)} / {LIST_MIN((bean, apple))} {LIST_MAX((plum, pea))}.
All of a mixed list: {LIST_ALL(basket)}.
Inverted: {LIST_INVERT(basket)}.
~ basket = ()
Emptied, it keeps its LISTs: [{basket}] {LIST_ALL(basket)}.
~ basket += leek
~ basket -= leek
Emptied again: {LIST_ALL(basket)}.
~ crate = basket + crate
Union of empties: {LIST_ALL(crate)}.
~ crate = basket ^ basket
Intersection of empties: [{LIST_ALL(crate)}].
Named by LIST: {fruit.plum} {veg.pea + 0} {LIST_VALUE(tools.hammer)}.
~ temp t = (apple, plum)
~ t += 1
Moved: [{t}] {(pear, bean) - 1} {(saw, hammer) + 1}.
Range of mixed: {LIST_RANGE((apple, leek, hammer, pea), 2, 3)}.
Counting: {LIST_COUNT(LIST_ALL((saw)))} {LIST_COUNT(LIST_INVERT(LIST_ALL(fruit)))}.
-> END
