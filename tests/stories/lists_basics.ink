// LIST declarations, list values printed, and the set operations.
LIST colours = red, (green), blue, (yellow)
LIST sizes = small = 10, (medium = 20), large = 30
LIST moods = happy, sad
VAR empty = ()
VAR both = (red, small)
~ temp mixed = (blue, large, happy)
Colours: {colours}.
Sizes: {sizes}.
Empty: [{empty}].
Mixed, in order of value: {mixed}.
Both: {both}.
Union: {colours + (red)} / {colours + sizes}.
Adding an item: {colours + blue}.
Difference: {colours - green} / {colours - (red, green, yellow)}.
Intersection: {colours ^ (green, blue)} / [{colours ^ (red)}].
Has: {colours ? green} {colours ? (green, yellow)} {colours ? (green, red)} {colours ? ()} {() ? ()}.
Hasn't: {colours !? red} {colours !? green} {colours !? ()}.
~ colours += red
~ colours -= yellow
After changes: {colours}.
~ colours = ()
Cleared: [{colours}] and all of it: {LIST_ALL(colours)}.
{empty: Empty is true | Empty is false}.
{both: Both is true | Both is false}.
{not empty} {not both}.
{empty and both} {empty or both} {both and 1} {both or 0} {empty or 0}.
Text: "{(red, blue)}" and {"x{blue}y"}.
-> END
