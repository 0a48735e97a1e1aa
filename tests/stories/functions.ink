VAR total = 0
~ temp x = 5
Square of {x} is {square(x)}.
Factorial of 6 is {fact(6)}.
~ add_to(total, 10)
~ add_to(total, 5)
Total is {total}.
~ temp local = 1
~ bump(local)
~ bump(local)
Local is {local}.
Greeting: {greet("Ana")}
{shout()} after shout.
~ temp r = describe(3)
Described: {r}
Nested call: {square(square(2))}
Print inside: {printer()}
Done.
-> END

=== function square(n) ===
~ return n * n

=== function fact(n) ===
{ n <= 1:
  ~ return 1
}
~ return n * fact(n - 1)

=== function add_to(ref var, amount) ===
~ var = var + amount

=== function bump(ref v) ===
~ v++

=== function greet(name) ===
~ return "Hello, " + name

=== function shout() ===
HEY

=== function describe(n) ===
{ n:
- 1: ~ return "one"
- 2: ~ return "two"
- else: ~ return "many"
}

=== function printer() ===
text from printer
~ return 7
