// Lists in variables, functions, conditions and choices: an inventory.
LIST items = (torch), key, (coin), map
LIST places = hall, cellar, tower
VAR inventory = (torch, coin)
VAR visited = ()
-> hall_room
=== hall_room ===
~ visited += hall
You carry {inventory}.
* {inventory ? coin} [Buy the key with the coin]
  ~ trade(inventory, coin, key)
  Bought: now {inventory}.
  -> cellar_room
* {inventory !? map} [Look for a map]
  ~ inventory += map
  Found the map.
  -> cellar_room
* [Leave] -> done
=== cellar_room ===
~ visited += cellar
{ describe(inventory) }
* {inventory has key} [Open the tower] -> tower_room
* [Go back up] -> done
=== tower_room ===
~ visited += tower
The tower. Seen {LIST_COUNT(visited)} of {LIST_COUNT(LIST_ALL(visited))}: {visited}.
-> done
=== done ===
Places not seen: [{LIST_INVERT(visited)}].
-> END
=== function trade(ref list, give, take) ===
~ list -= give
~ list += take
=== function describe(l) ===
{ LIST_COUNT(l):
- 0: Nothing.
- 1: One thing: {l}.
- else: {LIST_COUNT(l)} things, the best being {LIST_MAX(l)}.
}
