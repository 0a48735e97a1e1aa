#!/usr/bin/env node
// Plays a compiled story with inkjs and prints the same transcript as
// `novela story`, so the two players can be compared line by line.
//
//   node tests/reference-player.js FILE.json [--choose LIST|mod] [--seed N]
'use strict';
const fs = require('fs');
const { transcript, parsePlan } = require('./reference-transcript');

function usage() {
  process.stderr.write('usage: reference-player FILE.json [--choose LIST|mod] [--seed N]\n');
  process.exit(2);
}

// Options come in pairs ("--seed 42"); the one word outside a pair is the file.
const args = process.argv.slice(2);
const options = [];
let file = null;
for (let i = 0; i < args.length; i++) {
  if (args[i].startsWith('--')) options.push(args[i], args[++i]);
  else if (file === null) file = args[i];
  else usage();
}
const plan = parsePlan(options);
if (file === null || plan === null) usage();

let json;
try {
  json = fs.readFileSync(file, 'utf8');
} catch (e) {
  process.stderr.write(`${file}: ${e.message}\n`);
  process.exit(2);
}
const result = transcript(json, plan);
fs.writeSync(1, result.text);
if (result.error !== null) {
  process.stderr.write(`${file}: ${result.error}\n`);
  process.exit(2);
}
