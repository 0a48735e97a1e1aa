// Containers seen before the first choice were visited in turn -1, which TURNS_SINCE counts from.
-> opening
=== opening ===
Opening, seen {TURNS_SINCE(-> opening)} turns ago.
-> middle
=== middle ===
Since opening {TURNS_SINCE(-> opening)}, middle {TURNS_SINCE(-> middle)}, never {TURNS_SINCE(-> never_seen)}.
* [Go on] -> later
* [Stop] -> END
=== later ===
Later: opening {TURNS_SINCE(-> opening)}, middle {TURNS_SINCE(-> middle)}, turn {TURNS()}.
* [Back to the middle] -> middle
* [Stop] -> END
=== never_seen ===
Never.
-> END
