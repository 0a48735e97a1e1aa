// On a phone, a tap on the dialogue moves the conversation on as a click does: Chromium's touch
// emulation taps the tutorial's first line and the next one is told.
import { spawnSync } from 'node:child_process';
import path from 'node:path';

import { fail, launch, openGame, options, printed, serveBuild, waitForLine } from './browser.mjs';

const o = options();
// The tutorial story's first three lines, as the desktop's story player tells them.
const transcript = spawnSync(o.novela, ['story', path.join(o.content, 'stories/tutorialInicio.json')],
  { encoding: 'utf8' });
const [first, second, third] = transcript.stdout.split('\n').filter((l) => l.startsWith('LINE ')).map((l) => l.slice(5));
if (!third) fail(`the tutorial story has no three lines:\n${transcript.stdout}${transcript.stderr}`);

const { server, url } = await serveBuild(o.web);
const browser = await launch();
try {
  // A phone in landscape: 2400x1080 pixels at three device pixels to the CSS pixel.
  const context = await browser.newContext({ viewport: { width: 800, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  // In Spanish, the language of the transcript above; the browser would pick its own.
  await openGame(page, url, ['--scene', 'Game', '--seed', '1', '--lang', 'es']);
  // The tutorial's office and its story come after the five-second title.
  await waitForLine(page, first, 30);
  if (printed(await page.evaluate(() => window.novela.lines), second)) fail('the second line came before any tap');
  // The dialogue panel's middle: (960, 280) of the 1920x1080 canvas, which fills 640x360 here.
  await page.touchscreen.tap(80 + 960 / 3, 280 / 3);
  await waitForLine(page, second, 5).catch(() => fail(`the tap did not move the conversation on past "${first}"`));
  // One tap is one step: a touch that also counted as a mouse click would skip a line.
  await page.waitForTimeout(500);
  if (printed(await page.evaluate(() => window.novela.lines), third)) fail('one tap moved the conversation on twice');
  console.log(`a tap moved the conversation on from "${first}" to "${second}"`);
} finally {
  await browser.close();
  server.close();
}
