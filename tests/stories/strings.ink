VAR name = "Marta"
VAR empty = ""
~ temp greeting = "Hola, " + name
{greeting}!
Concat numbers: {"n" + 5} {5 + "n"} {"f" + 2.5} {"b" + true}
Equal: {name == "Marta"} {name != "marta"} {empty == ""} {"a" == "a"}
Contains: {name ? "art"} {name ? "x"} {name !? "x"} {"" ? ""}
Truthy: {empty: nonempty|empty} {name: has name|no name}
{ name:
- "Marta": Switch on a string.
- else: Other.
}
Interpolated in string: {"<" + "{name}" + ">"}
~ temp long = ""
~ long = long + "a"
~ long = long + "b"
~ long = long + "c"
Built: {long}
Quotes and signs: "quoted" it's 100% {name}'s.
Escapes: \{ not code \} and a \# hash and a backslash \\ too.
Unicode: ñandú, café, 日本語, emoji 🎭.
-> END
