VAR mood = 2
VAR name = "Eva"
-> check

=== check ===
Inline: {mood > 1: happy|sad} and {mood == 5: five}.
{ mood:
- 1: Mood one.
- 2: Mood two.
- else: Mood other.
}
{ 
- mood > 3: Big mood.
- mood > 1: Medium mood.
- else: Small mood.
}
{ name == "Eva":
  It is Eva.
  ~ mood = mood + 1
- else:
  Someone else.
}
{mood > 2:
  Now mood is {mood}.
}
{not (mood > 2): Not shown|Shown because mood is {mood}}
Nested {mood > 1: outer {name == "Eva": inner} done}.
* [Again] -> check2
* [Stop] -> END

=== check2 ===
{ check2 > 1: Visited check2 before. | First time in check2. }
~ mood = mood - 2
{ mood:
- 0: Zero.
- 1: One.
- else: {mood}.
}
-> check
