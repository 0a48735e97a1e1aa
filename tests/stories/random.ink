Dice: {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(1, 100)}
~ SEED_RANDOM(42)
Seeded: {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(-5, 5)}
Shuffled: {~one|two|three|four}
-> again
=== again ===
Roll {again}: {RANDOM(1, 20)} {~heads|tails}
{ again < 4:
  + [Roll again] -> again
}
+ [Reseed] 
  ~ SEED_RANDOM(again)
  Reseeded with {again}: {RANDOM(0, 1000)}
  -> END
