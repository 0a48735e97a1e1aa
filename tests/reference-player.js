#!/usr/bin/env node
// Plays a compiled story with inkjs and prints the same transcript as
// `novela story`, so the two players can be compared line by line.
//
//   node tests/reference-player.js FILE.json [--choose LIST|mod] [--seed N]
'use strict';
const fs = require('fs');
const { Story } = require('inkjs/full');

const LINE_LIMIT = 100000;

function usage() {
  process.stderr.write('usage: reference-player FILE.json [--choose LIST|mod] [--seed N]\n');
  process.exit(2);
}

function parseArgs(argv) {
  const opts = { file: null, choose: [], mod: false, seed: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--choose' && i + 1 < argv.length) {
      const list = argv[++i];
      if (list === 'mod') { opts.mod = true; continue; }
      if (!/^\d+(,\d+)*$/.test(list)) usage();
      opts.choose = list.split(',').map(Number);
    } else if (a === '--seed' && i + 1 < argv.length) {
      const s = argv[++i];
      if (!/^-?\d+$/.test(s)) usage();
      opts.seed = Number(s);
    } else if (opts.file === null && !a.startsWith('--')) {
      opts.file = a;
    } else {
      usage();
    }
  }
  if (opts.file === null) usage();
  return opts;
}

function play(opts) {
  const out = [];
  const flush = () => { if (out.length) { fs.writeSync(1, out.join('')); out.length = 0; } };
  let story;
  try {
    story = new Story(fs.readFileSync(opts.file, 'utf8').replace(/^\uFEFF/, ''));
  } catch (e) {
    process.stderr.write(`${opts.file}: ${e.message || e}\n`);
    process.exit(2);
  }
  if (opts.seed !== null) story.state.storySeed = opts.seed;
  let lines = 0;
  let turn = 0;
  let next = 0;
  try {
    for (;;) {
      while (story.canContinue) {
        const text = story.Continue();
        out.push(`LINE ${text.endsWith('\n') ? text.slice(0, -1) : text}\n`);
        for (const tag of story.currentTags) out.push(`TAG ${tag}\n`);
        if (++lines >= LINE_LIMIT) { out.push('LIMIT\n'); flush(); return; }
        if (out.length > 4096) flush();
      }
      const choices = story.currentChoices;
      if (choices.length === 0) { out.push('END\n'); break; }
      choices.forEach((c, i) => out.push(`CHOICE ${i} ${c.text}\n`));
      let pick = opts.mod ? turn % choices.length : (next < opts.choose.length ? opts.choose[next++] : 0);
      if (pick >= choices.length) pick = choices.length - 1;
      out.push(`CHOSE ${pick}\n`);
      story.ChooseChoiceIndex(pick);
      turn++;
    }
  } catch (e) {
    flush();
    process.stderr.write(`${opts.file}: ${e.message || e}\n`);
    process.exit(2);
  }
  flush();
}

play(parseArgs(process.argv.slice(2)));
