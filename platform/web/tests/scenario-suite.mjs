// The whole scenario suite, run inside the browser build in headless Chromium, passes exactly as
// many expectations as the desktop build passes with the same files and seed, and fails none.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { fail, launch, options, serveBuild } from './browser.mjs';

const o = options();
const here = path.dirname(fileURLToPath(import.meta.url));

function scenarioFiles(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name)).flatMap((entry) => {
    const relative = prefix + entry.name;
    if (entry.isDirectory()) return scenarioFiles(path.join(dir, entry.name), relative + '/');
    return entry.name.endsWith('.scenario') ? [relative] : [];
  });
}

// "N passed, M failed", the runner's last line.
function summary(lines) {
  const last = [...lines].reverse().find((l) => /^\d+ passed, \d+ failed$/.test(l));
  if (!last) return null;
  const [passed, failed] = last.match(/\d+/g).map(Number);
  return { passed, failed };
}

const files = scenarioFiles(o.scenarios);
if (files.length === 0) fail(`no scenario files in ${o.scenarios}`);

const desktop = spawnSync(o.novela, ['scenario', '--seed', '1', ...files.map((f) => path.join(o.scenarios, f))],
  { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' }, maxBuffer: 64 << 20 });
const native = summary(desktop.stdout.split('\n'));
if (!native) fail(`the desktop run printed no summary:\n${desktop.stdout}${desktop.stderr}`);

const { server, url } = await serveBuild(o.web, { '/scenarios/': o.scenarios, '/tests/': here });
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.goto(url + 'tests/scenario-runner.html');
  const started = Date.now();
  const run = await page.evaluate((paths) => window.runScenarios(paths), files);
  fs.writeFileSync(path.join(o.out, 'browser-run.txt'), run.lines.join('\n') + '\n');
  const web = summary(run.lines);
  console.log(`${files.length} files: desktop ${native.passed} passed, ${native.failed} failed; ` +
    (web ? `browser ${web.passed} passed, ${web.failed} failed` : 'browser printed no summary') +
    ` in ${((Date.now() - started) / 1000).toFixed(1)} s (browser output: ${path.join(o.out, 'browser-run.txt')})`);
  if (!web) fail(`the browser run printed no summary (status ${run.status}):\n${run.lines.slice(-20).join('\n')}`);
  if (native.failed !== 0) fail('the desktop run failed expectations; the suite must pass there first');
  if (web.failed !== 0 || run.status !== 0)
    fail(`the browser run failed:\n${run.lines.filter((l) => /:\d+: /.test(l)).join('\n')}`);
  if (web.passed !== native.passed) fail(`the browser passed ${web.passed} expectations, the desktop ${native.passed}`);
} finally {
  await browser.close();
  server.close();
}
