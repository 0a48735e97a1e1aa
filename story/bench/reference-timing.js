#!/usr/bin/env node
// The reference player's side of story-bench: times loading a compiled story with inkjs and
// continuing through it with the `--choose mod` policy, without printing, and prints the same
// "key value" lines as story-bench.
//
//   node story/bench/reference-timing.js FILE.json
'use strict';
const fs = require('fs');
const { Story } = require('inkjs/full');

const file = process.argv[2];
if (!file) {
  process.stderr.write('usage: reference-timing.js FILE.json\n');
  process.exit(2);
}
const json = fs.readFileSync(file, 'utf8').replace(/^\uFEFF/, '');

const loadStart = process.hrtime.bigint();
const story = new Story(json);
const loadMs = Number(process.hrtime.bigint() - loadStart) / 1e6;

let lines = 0;
let choices = 0;
let tags = 0;
const playStart = process.hrtime.bigint();
for (let turn = 0; ; turn++) {
  while (story.canContinue) {
    story.Continue();
    tags += story.currentTags.length;
    lines++;
  }
  const open = story.currentChoices;
  if (open.length === 0) break;
  story.ChooseChoiceIndex(turn % open.length);
  choices++;
}
const playMs = Number(process.hrtime.bigint() - playStart) / 1e6;

console.log(`load_ms ${loadMs.toFixed(3)}`);
console.log(`play_ms ${playMs.toFixed(3)}`);
console.log(`lines ${lines}`);
console.log(`choices ${choices}`);
console.log(`tags ${tags}`);
console.log(`lines_per_second ${Math.round(lines / (playMs / 1000))}`);
