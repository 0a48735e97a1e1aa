// What the browser tests share: their options, the server, headless Chromium through
// playwright-core, and the game's page opened with a command line.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { serve } from '../../../scripts/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

/// The options every test gets from CTest: --web DIR --novela FILE --scenarios DIR --content DIR --out DIR.
export function options() {
  const args = process.argv.slice(2);
  const value = (name) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : undefined;
  };
  const o = {
    web: value('--web'), novela: value('--novela'), scenarios: value('--scenarios'), content: value('--content'), out: value('--out'),
  };
  if (!o.web || !fs.existsSync(path.join(o.web, 'novela.wasm')))
    fail(`no browser build in ${o.web}: run make web (make test does)`);
  fs.mkdirSync(o.out, { recursive: true });
  return o;
}

export function fail(why) {
  console.error(`FAILED: ${why}`);
  process.exit(1);
}

/// Chromium: NOVELA_CHROMIUM if set, else the first chromium on PATH (Debian's /usr/bin/chromium).
export function chromiumPath() {
  if (process.env.NOVELA_CHROMIUM) return process.env.NOVELA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  fail('no chromium on PATH (scripts/setup installs Debian\'s; NOVELA_CHROMIUM names another)');
}

/// Headless Chromium, with its sandbox unless we run as root, where it cannot start with one.
export async function launch() {
  const require = createRequire(path.join(here, '../../../package.json'));
  let chromium;
  try {
    ({ chromium } = require('playwright-core'));
  } catch {
    fail('playwright-core is missing: run scripts/setup (npm ci)');
  }
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    // The machine may have no network: nothing in the background may try to reach it.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--enable-unsafe-swiftshader'],
  });
}

/// Serves the build (and any more folders, MOUNTS: { "/prefix/": dir }) on 127.0.0.1.
export async function serveBuild(web, mounts = {}) {
  return serve({ '/': web, ...mounts });
}

/// Opens the game's page in PAGE with the words of ARGS as its command line and waits for its
/// first frame; the page's window.novela holds its printed lines and promises.
export async function openGame(page, url, args = []) {
  // A script error stops the game where it is: say so now rather than wait for a frame.
  page.on('pageerror', (error) => fail(`the page failed: ${error.message}`));
  const query = args.map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(url + (query ? '?' + query : ''));
  await waitForFirstFrame(page);
}

/// Waits for the game's first frame; fails with the game's last lines when it ended before.
export async function waitForFirstFrame(page) {
  const started = await page.evaluate(() => Promise.race([
    window.novela.firstFrame.then(() => true),
    window.novela.gameOver.then(() => false),
  ]));
  if (!started) fail(`the game stopped before its first frame:\n${(await page.evaluate(() => window.novela.lines)).join('\n')}`);
}

/// Whether the game printed LINE; the console puts "error: " before an error line.
export function printed(lines, line) {
  return lines.some((l) => l === line || l === 'error: ' + line);
}

/// Waits until the game has printed LINE (up to SECONDS), then returns every line so far.
export async function waitForLine(page, line, seconds = 20) {
  await page.waitForFunction((l) => window.novela.lines.some((p) => p === l || p === 'error: ' + l), line,
    { timeout: seconds * 1000 });
  return page.evaluate(() => window.novela.lines.slice());
}

/// Waits until the game has drawn N more frames (the page's own frames: one each time it draws).
export async function frames(page, n) {
  await page.evaluate((count) => new Promise((resolve) => {
    const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
    next(count);
  }), n);
}

/// A left click at the page point P as a player makes it: pressed for a few frames, then let go.
export async function clickAt(page, p) {
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await frames(page, 3);
  await page.mouse.up();
  await frames(page, 3);
}
