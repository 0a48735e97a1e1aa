#!/usr/bin/env python3
"""Writes random ink stories for comparing the two players beyond the hand-written corpus.

usage: tests/random-stories.py OUT_DIR [--count N] [--first-seed S]

Each story mixes text, glue, tags, variables and temporaries, arithmetic, string and comparison
operations on mixed types, inline and block conditionals, sequences, visit and turn counts,
RANDOM and SEED_RANDOM, functions (with a ref parameter), tunnels, threads, stitches, labelled
and conditional choices, nested choices and gathers. Every knot
counts a turn and the story ends after 25 of them, so every path finishes. Functions never call
functions, so nothing recurses without end. Then (docs/stories.md):

  scripts/compile-stories --to OUT_DIR OUT_DIR/*.ink
  node tests/compare-players.js build/story/tests/novela-story OUT_DIR/*.json

Many stories fail at run time on purpose (comparing a string with a number, say); the comparison
then only asks that both players give the same lines before failing.
"""
import argparse
import os
import random

WORDS = ["alba", "brisa", "cielo", "duna", "eco", "faro", "gota", "hoja"]


class StoryWriter:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.knots = ["k%d" % i for i in range(self.rng.randint(3, 7))]
        self.functions = ["f0", "f1"]
        self.temps = 0
        self.lines = []

    def word(self):
        return self.rng.choice(WORDS)

    def expression(self, depth=0, calls=True):
        r = self.rng
        kind = r.randint(0, 9 if depth < 2 else 3)
        if kind == 0:
            return str(r.randint(-3, 9))
        if kind == 1:
            return r.choice(["a", "b", "t"])
        if kind == 2:
            return "%d.5" % r.randint(0, 4)
        if kind == 3:
            return r.choice(["true", "false", '"s%d"' % r.randint(0, 3)])
        if kind == 4:
            op = r.choice(["+", "-", "*", "/", "%", "==", "!=", "<", ">", "<=", ">=", "and", "or"])
            return "(%s %s %s)" % (self.expression(depth + 1, calls), op, self.expression(depth + 1, calls))
        if kind == 5 and calls:
            return "%s(%s)" % (r.choice(self.functions), self.expression(depth + 1, calls))
        if kind == 6:
            return r.choice(["TURNS()", "CHOICE_COUNT()", r.choice(self.knots),
                             "TURNS_SINCE(-> %s)" % r.choice(self.knots), "RANDOM(1, 6)"])
        if kind == 7:
            return "not %s" % self.expression(depth + 1, calls)
        if kind == 8:
            if r.random() < 0.2:
                # Whole powers only: an inexact power may differ in its last digit (docs/stories.md).
                return "POW(%d, %d)" % (r.randint(-3, 9), r.randint(0, 4))
            name = r.choice(["MIN", "MAX"])
            return "%s(%s, %s)" % (name, self.expression(depth + 1, calls), self.expression(depth + 1, calls))
        if r.random() < 0.3:
            # The compiler refuses a negation on the left of "?", so the left side stays simple.
            left = r.choice(["a", "b", '"%s"' % self.word(), str(r.randint(0, 9))])
            return '(%s %s "%s")' % (left, r.choice(["?", "!?", "+"]), self.word()[:2])
        return "%s(%s)" % (r.choice(["INT", "FLOOR", "FLOAT", "CEILING"]), self.expression(depth + 1, calls))

    def text(self, depth=0, calls=True):
        r = self.rng
        parts = [self.word()]
        for _ in range(r.randint(1, 4)):
            kind = r.randint(0, 9 if depth < 2 else 1)
            if kind <= 1:
                parts.append(self.word())
            elif kind == 2:
                parts.append("{%s}" % self.expression(calls=calls))
            elif kind == 3:
                parts.append("{%s: %s|%s}" % (self.expression(calls=calls), self.text(depth + 1, calls),
                                              self.text(depth + 1, calls)))
            elif kind == 4:
                parts.append("{%s%s|%s|%s}" % (r.choice(["", "&", "!", "~"]), self.text(depth + 1, calls),
                                               self.text(depth + 1, calls), self.text(depth + 1, calls)))
            elif kind == 5:
                # Glue inside braces would read as a comparison.
                parts.append("<>" if depth == 0 else self.word())
            elif kind == 6 and calls:
                parts.append("{%s(%s)}" % (r.choice(self.functions), self.expression(calls=calls)))
            elif kind == 7:
                parts.append(" ")
            elif kind == 8:
                parts.append("{%s}" % r.choice(self.knots))
            else:
                parts.append(self.word() + ",")
        return " ".join(parts)

    def statement(self):
        r = self.rng
        kind = r.randint(0, 10)
        if kind <= 3:
            tag = " #tag%d" % r.randint(0, 3) if r.random() < 0.2 else ""
            return [self.text() + tag]
        if kind == 4:
            return ["~ %s = %s" % (r.choice(["a", "b"]), self.expression())]
        if kind == 5:
            return ["{ %s:" % self.expression(), "  " + self.text(), "- else:", "  " + self.text(), "}"]
        if kind == 6:
            return ["-> tunnel ->"]
        if kind == 7:
            self.temps += 1
            return ["~ temp x%d = %s" % (self.temps, self.expression()), "{x%d}" % self.temps]
        if kind == 8:
            return ["{ a:", "- 0: zero " + self.text(), "- 1: one", "- else: other {a}", "}"]
        if kind == 9 and r.random() < 0.3:
            return ["<- side"]
        if kind == 9:
            return ["~ SEED_RANDOM(%d)" % r.randint(0, 99)]
        if kind == 10 and r.random() < 0.5:
            return ["~ add(%s, %s)" % (r.choice(["a", "b"]), self.expression(calls=False))]
        return ["~ %s(%s)" % (r.choice(self.functions), self.expression())]

    def choice(self, i):
        r = self.rng
        bullet = r.choice(["*", "+"])
        condition = "{%s} " % self.expression() if r.random() < 0.3 else ""
        label = "(c%d) " % i if r.random() < 0.3 else ""
        form = r.randint(0, 2)
        if form == 0:
            head = "%s %s%s%s" % (bullet, label, condition, self.text())
        elif form == 1:
            head = "%s %s%s[%s]" % (bullet, label, condition, self.text())
        else:
            head = "%s %s%s%s[%s] %s" % (bullet, label, condition, self.word(), self.word(), self.word())
        out = [head, "  " + self.text() + (" #ct%d" % i if r.random() < 0.2 else "")]
        if r.random() < 0.3:
            out += ["  ** %s" % self.text(), "     %s" % self.text(), "  ** [%s] %s" % (self.word(), self.text()),
                    "  -- %s <>" % self.text(), "  %s" % self.text()]
        out.append("  -> %s" % r.choice(self.knots + ["END"]))
        return out

    def story(self):
        r = self.rng
        out = ["VAR a = %d" % r.randint(0, 5), "VAR b = %d" % r.randint(0, 5), "VAR t = 0", "-> k0"]
        for knot in self.knots:
            out += ["=== %s ===" % knot, "~ t++", "{ t > 25: -> END }"]
            for _ in range(r.randint(1, 4)):
                out += self.statement()
            for i in range(r.randint(1, 4)):
                out += self.choice(i)
            if r.random() < 0.5:
                out.append("* -> %s" % r.choice(self.knots))
            out += ["- (g) gathered %s" % self.text(), "-> %s" % r.choice(self.knots + ["END", knot + ".inner"])]
            out += ["= inner", "Inner {inner} of %s, {%s.g} gathers. %s" % (knot, knot, self.text()),
                    "-> %s" % r.choice(self.knots + ["END"])]
        out += ["=== side ===", "* [side %s] side taken %s" % (self.word(), self.text()),
                "  -> %s" % r.choice(self.knots + ["END"]), "- -> DONE"]
        out += ["=== tunnel ===", self.text(), "->->"]
        out += ["=== function add(ref v, n) ===", "~ v = v + n"]
        for f in self.functions:
            out.append("=== function %s(x) ===" % f)
            kind = r.randint(0, 2)
            if kind == 0:
                out.append("~ return x + 1")
            elif kind == 1:
                out += [self.text(1, calls=False), "~ return x"]
            else:
                out += ["{ x > 2:", '  ~ return "big"', "}", "~ return x * 2"]
        return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out_dir")
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--first-seed", type=int, default=1)
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    for seed in range(args.first_seed, args.first_seed + args.count):
        with open(os.path.join(args.out_dir, "random%05d.ink" % seed), "w", encoding="utf-8") as f:
            f.write(StoryWriter(seed).story())


if __name__ == "__main__":
    main()
