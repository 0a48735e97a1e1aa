VAR trips = 0
-> station(3)

=== station(count) ===
The station has {count} platforms.
~ trips++
{ trips > 3: -> terminus }
* [Board the north train] -> north.platform(count + 1)
* [Board the south train] -> south
* (wait) [Wait a while]
  You wait. {wait} waits so far.
  -> station(count)

=== north ===
North knot top.
= platform(n)
On northern platform {n}. Seen {platform} times, north {north}.
- (look) You look around{look > 1: again}.
* {look < 3} [Look again] -> look
* [Go back] -> station(n)
* [Take the stairs] -> north.stairs

= stairs
Stairs seen {stairs}; platform {TURNS_SINCE(-> platform)} turns ago.
-> station(1)

=== south ===
South with {north.platform} platform visits and {north.look} looks.
{ station.wait: You waited before. }
-> station(2)

=== terminus ===
Terminus after {trips} trips and {TURNS()} turns.
-> END
