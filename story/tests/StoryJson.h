#pragma once

// Small compiled stories shared by the story tests, each compiled from the ink in its comment.

namespace storytest {

// Hello, world. # greeting
// Second line.
// * Left # l
//   Went left.
// * Right
//   Went right.
// - -> END
inline constexpr const char* kTwoChoices =
    R"json({"inkVersion":21,"root":[["^Hello, world. ","#","^greeting","/#","\n","^Second line.","\n",["ev",{"^->":"0.7.$r1"},{"temp=":"$r"},"str",{"->":".^.s"},[{"#n":"$r1"}],"/str","/ev",{"*":"0.c-0","flg":18},{"s":["^Left ","#","^l","/#",{"->":"$r","var":true},null]}],["ev",{"^->":"0.8.$r1"},{"temp=":"$r"},"str",{"->":".^.s"},[{"#n":"$r1"}],"/str","/ev",{"*":"0.c-1","flg":18},{"s":["^Right",{"->":"$r","var":true},null]}],{"c-0":["ev",{"^->":"0.c-0.$r2"},"/ev",{"temp=":"$r"},{"->":"0.7.s"},[{"#n":"$r2"}],"\n","^Went left.","\n",{"->":"0.g-0"},{"#f":5}],"c-1":["ev",{"^->":"0.c-1.$r2"},"/ev",{"temp=":"$r"},{"->":"0.8.s"},[{"#n":"$r2"}],"\n","^Went right.","\n",{"->":"0.g-0"},{"#f":5}],"g-0":["end",["done",{"#n":"g-1"}],null]}],"done",null],"listDefs":{}})json";

// Roll {RANDOM(1, 1000)} {RANDOM(1, 1000)} {~a|b|c|d|e}
inline constexpr const char* kRandomRoll =
    R"json({"inkVersion":21,"root":[["^Roll ","ev",1,1000,"rnd","out","/ev","^ ","ev",1,1000,"rnd","out","/ev","^ ",["ev","visit",5,"seq","/ev","ev","du",0,"==","/ev",{"->":".^.s0","c":true},"ev","du",1,"==","/ev",{"->":".^.s1","c":true},"ev","du",2,"==","/ev",{"->":".^.s2","c":true},"ev","du",3,"==","/ev",{"->":".^.s3","c":true},"ev","du",4,"==","/ev",{"->":".^.s4","c":true},"nop",{"s0":["pop","^a",{"->":"0.15.35"},null],"s1":["pop","^b",{"->":"0.15.35"},null],"s2":["pop","^c",{"->":"0.15.35"},null],"s3":["pop","^d",{"->":"0.15.35"},null],"s4":["pop","^e",{"->":"0.15.35"},null],"#f":5}],"\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})json";

// VAR x = 0
// -> loop
// === loop ===
// ~ x++
// -> loop
inline constexpr const char* kSilentLoop =
    R"json({"inkVersion":21,"root":[[{"->":"loop"},["done",{"#n":"g-0"}],null],"done",{"loop":["ev",{"VAR?":"x"},1,"+",{"VAR=":"x","re":true},"/ev",{"->":".^"},null],"global decl":["ev",0,{"VAR=":"x"},"/ev","end",null]}],"listDefs":{}})json";

// -> loud
// === loud ===
// Again.
// -> loud
inline constexpr const char* kEndlessLines =
    R"json({"inkVersion":21,"root":[[{"->":"loud"},["done",{"#n":"g-0"}],null],"done",{"loud":["^Again.","\n",{"->":".^"},null]}],"listDefs":{}})json";

// {f()}
// === function f() ===
// ~ return f()
inline constexpr const char* kEndlessRecursion =
    R"json({"inkVersion":21,"root":[["ev",{"f()":"f"},"out","/ev","\n",["done",{"#n":"g-0"}],null],"done",{"f":["ev",{"f()":"f"},"/ev","~ret","\n",null]}],"listDefs":{}})json";

// A tunnel that prints a line and then calls itself, for ever: every level leaves a line, so
// each line's look-ahead copies the whole, still growing, call stack.
inline constexpr const char* kTalkativeRecursion =
    R"json({"inkVersion":21,"root":[[{"->t->":"level"},"done",["done",{"#n":"g-0"}],null],"done",{"level":["^Deeper.","\n",{"->t->":"level"},"->->",null]}],"listDefs":{}})json";

// EXTERNAL rating()
// EXTERNAL greet(name)
// VAR mood = 1
// VAR name = "Ana"
// Rating {rating()}.
// {greet(name)}
// ~ mood = mood + 1
// Mood {mood}.
// -> office
// === office ===
// In the office.
// -> END
// = desk
// At the desk, mood {mood}.
// -> END
// === function rating() ===
// ~ return 5
// === function greet(who) ===
// ~ return "Hola, " + who
// === function add(a, b) ===
// Adding {a} and {b}.
// ~ return a + b
// === function noisy() ===
// Just talk.
inline constexpr const char* kHostCalls =
    R"json({"inkVersion":21,"root":[["^Rating ","ev",{"x()":"rating"},"out","/ev","^.","\n","ev",{"VAR?":"name"},{"x()":"greet","exArgs":1},"out","/ev","\n","ev",{"VAR?":"mood"},1,"+","/ev",{"VAR=":"mood","re":true},"^Mood ","ev",{"VAR?":"mood"},"out","/ev","^.","\n",{"->":"office"},["done",{"#n":"g-0"}],null],"done",{"office":["^In the office.","\n","end",{"desk":["^At the desk, mood ","ev",{"VAR?":"mood"},"out","/ev","^.","\n","end",null]}],"rating":["ev",5,"/ev","~ret",null],"greet":[{"temp=":"who"},"ev","str","^Hola, ","/str",{"VAR?":"who"},"+","/ev","~ret",null],"add":[{"temp=":"b"},{"temp=":"a"},"^Adding ","ev",{"VAR?":"a"},"out","/ev","^ and ","ev",{"VAR?":"b"},"out","/ev","^.","\n","ev",{"VAR?":"a"},{"VAR?":"b"},"+","/ev","~ret",null],"noisy":["^Just talk.","\n",null],"global decl":["ev",1,{"VAR=":"mood"},"str","^Ana","/str",{"VAR=":"name"},"/ev","end",null]}],"listDefs":{}})json";

// EXTERNAL beep()
// Hello.
// ~ beep()
// Bye.
inline constexpr const char* kUnboundBeep =
    R"json({"inkVersion":21,"root":[["^Hello.","\n","ev",{"x()":"beep"},"pop","/ev","\n","^Bye.","\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})json";

} // namespace storytest
