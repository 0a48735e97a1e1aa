Dice: {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(1, 100)}
~ SEED_RANDOM(42)
Seeded: {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(-5, 5)}
Shuffled: {~one|two|three|four}
VAR rolls = 0
-> again
=== again ===
~ rolls++
Roll {rolls}, visit {again}: {RANDOM(1, 20)} {~heads|tails}
{ rolls < 4:
  + [Roll again] -> again
}
+ [Reseed] 
  ~ SEED_RANDOM(rolls)
  Reseeded with {rolls}: {RANDOM(0, 1000)}
  -> END
