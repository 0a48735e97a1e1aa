// LIST_RANDOM follows the story's seed, as RANDOM does.
LIST dice = d1 = 1, d2, d3, d4, d5, d6
VAR pool = ()
~ pool = LIST_ALL(dice)
Rolls: {LIST_RANDOM(pool)} {LIST_RANDOM(pool)} {LIST_RANDOM(pool)} {RANDOM(1, 6)} {LIST_RANDOM(pool)}.
[{LIST_RANDOM(())}]
- (draw)
~ temp picked = LIST_RANDOM(pool)
~ pool -= picked
Drew {picked}, left {LIST_COUNT(pool)}.
{pool: -> draw}
~ SEED_RANDOM(7)
Seeded: {LIST_RANDOM(LIST_ALL(dice))} {LIST_RANDOM(LIST_ALL(dice))}.
-> END
