VAR seen = 0
-> room

=== room ===
Room visits: {room}. Turns: {TURNS()}.
{TURNS_SINCE(-> hall) >= 0: Hall was {TURNS_SINCE(-> hall)} turns ago.|Hall never seen.}
Read count of hall: {READ_COUNT(-> hall)}.
{ room > 3: -> finish }
* [Hall] -> hall
* [Stay] -> room
* [Count choices] -> counting

=== hall ===
= entrance
In the hall entrance ({entrance} times, hall {hall}).
-> room

=== counting ===
* A
* B
* C
- Choices so far: {CHOICE_COUNT()}.
There are {CHOICE_COUNT()} before these.
* X
* Y {CHOICE_COUNT()}
- -> room

=== finish ===
Finished after {TURNS()} turns; room seen {room} times.
-> END
