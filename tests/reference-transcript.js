// Plays a compiled story with inkjs and returns the transcript `novela story` prints for the
// same choices and seed. Shared by the reference player and the player comparison, so both
// read the reference the same way.
'use strict';
const { Story } = require('inkjs/full');

const LINE_LIMIT = 100000;

// plan: { choose: [numbers], mod: bool, seed: number|null }.
// Returns { text, error }: the records so far, and the error message when the story failed.
function transcript(json, plan) {
  const out = [];
  let story;
  try {
    story = new Story(json.replace(/^\uFEFF/, ''));
  } catch (e) {
    return { text: '', error: String(e.message || e) };
  }
  // `novela story` binds no EXTERNAL function and lets the story's own ink functions stand in.
  story.allowExternalFunctionFallbacks = true;
  if (plan.seed !== null && plan.seed !== undefined) story.state.storySeed = plan.seed;
  let lines = 0;
  let turn = 0;
  let next = 0;
  try {
    for (;;) {
      while (story.canContinue) {
        const text = story.Continue();
        out.push(`LINE ${text.endsWith('\n') ? text.slice(0, -1) : text}\n`);
        for (const tag of story.currentTags) out.push(`TAG ${tag}\n`);
        if (++lines >= LINE_LIMIT) {
          out.push('LIMIT\n');
          return { text: out.join(''), error: null };
        }
      }
      const choices = story.currentChoices;
      if (choices.length === 0) {
        out.push('END\n');
        return { text: out.join(''), error: null };
      }
      choices.forEach((c, i) => out.push(`CHOICE ${i} ${c.text}\n`));
      let pick = plan.mod ? turn % choices.length : (next < plan.choose.length ? plan.choose[next++] : 0);
      if (pick >= choices.length) pick = choices.length - 1;
      out.push(`CHOSE ${pick}\n`);
      story.ChooseChoiceIndex(pick);
      turn++;
    }
  } catch (e) {
    return { text: out.join(''), error: String(e.message || e) };
  }
}

// Reads "--choose LIST|mod" and "--seed N" words; returns null when they are malformed.
function parsePlan(words) {
  const plan = { choose: [], mod: false, seed: null };
  for (let i = 0; i < words.length; i += 2) {
    const value = words[i + 1];
    if (value === undefined) return null;
    if (words[i] === '--choose') {
      if (value === 'mod') plan.mod = true;
      else if (/^\d+(,\d+)*$/.test(value)) plan.choose = value.split(',').map(Number);
      else return null;
    } else if (words[i] === '--seed') {
      if (!/^-?\d+$/.test(value)) return null;
      plan.seed = Number(value);
    } else {
      return null;
    }
  }
  return plan;
}

module.exports = { transcript, parsePlan, LINE_LIMIT };
