#!/usr/bin/env node
// Plays each story with `novela story` and with the reference player along several choice
// paths and seeds, and fails on the first transcript that differs. The reference runs in this
// process, so a story costs one Node start-up however many paths it is played along.
//
//   node tests/compare-players.js NOVELA_STORY STORY.json...
//
// NOVELA_STORY is a program taking the arguments of `novela story` (the game, or the
// story tests' own novela-story).
'use strict';
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { transcript } = require('./reference-transcript');

// Mostly-first, mostly-last, alternating and scattered picks, so every branch of a small
// corpus story is reached by one path or another.
const CHOICE_PATHS = ['mod', '0', '1', '2', '1,0,2,1,0,2', '2,2,1,1,0,0', '0,1,0,1,0,1,0,1', '3,1,4,1,5,9,2,6'];
const SEEDS = [1, 42, 977];

function planOf(choose, seed) {
  return {
    choose: choose === 'mod' ? [] : choose.split(',').map(Number),
    mod: choose === 'mod',
    seed,
  };
}

function firstDifference(ours, theirs) {
  const a = ours.split('\n');
  const b = theirs.split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    if (a[i] !== b[i]) {
      const from = Math.max(0, i - 3);
      return [
        `  first difference at record ${i + 1}; records before it:`,
        ...a.slice(from, i).map((l) => `    ${l}`),
        `  ours:      ${a[i] === undefined ? '(nothing)' : a[i]}`,
        `  reference: ${b[i] === undefined ? '(nothing)' : b[i]}`,
      ].join('\n');
    }
  }
  return '  (no difference in the records)';
}

function compareStory(player, file) {
  const name = path.basename(file, '.json');
  const json = fs.readFileSync(file, 'utf8');
  let runs = 0;
  for (const seed of SEEDS) {
    for (const choose of CHOICE_PATHS) {
      const args = [file, '--choose', choose, '--seed', String(seed)];
      const ours = spawnSync(player, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
      if (ours.error) throw ours.error;
      const theirs = transcript(json, planOf(choose, seed));
      runs++;
      const oursFailed = ours.status !== 0;
      const theirsFailed = theirs.error !== null;
      if (ours.stdout !== theirs.text || oursFailed !== theirsFailed) {
        console.log(`${name}: transcripts differ with --choose ${choose} --seed ${seed}`);
        if (ours.stdout !== theirs.text) console.log(firstDifference(ours.stdout, theirs.text));
        console.log(`  ours ${oursFailed ? 'failed: ' + ours.stderr.trim() : 'finished'}`);
        console.log(`  reference ${theirsFailed ? 'failed: ' + theirs.error : 'finished'}`);
        return false;
      }
    }
  }
  console.log(`${name}: ${runs} transcripts identical`);
  return true;
}

function main(argv) {
  if (argv.length < 2) {
    process.stderr.write('usage: compare-players.js NOVELA_STORY STORY.json...\n');
    return 2;
  }
  const [player, ...files] = argv;
  let ok = true;
  for (const file of files) ok = compareStory(player, file) && ok;
  return ok ? 0 : 1;
}

process.exitCode = main(process.argv.slice(2));
