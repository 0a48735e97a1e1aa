// A frame of the game scene drawn by the browser build in Chromium looks like the same frame of
// the desktop build's `--frames N --screenshot`: the same renderer code on another backend, so
// only the edges of scaled pictures and glyphs may differ, and by a little.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { fail, launch, openGame, options, serveBuild } from './browser.mjs';

const o = options();
const kFrames = 90;
// In Spanish on both: the browser would otherwise start in its own language.
const args = ['--scene', 'Game', '--seed', '1', '--lang', 'es', '--frames', String(kFrames)];
// Past this many levels (of 255) a pixel counts as different; at most kShare of them may be.
const kLevels = 48;
const kShare = 0.01;
const kMeanLevels = 3;

const desktopShot = path.join(o.out, 'desktop.png');
const desktop = spawnSync(o.novela, [...args, '--screenshot', desktopShot, '--data-dir', path.join(o.out, 'data')],
  { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } });
if (desktop.status !== 0) fail(`the desktop run failed: ${desktop.stderr}`);

const { server, url } = await serveBuild(o.web);
const browser = await launch();
try {
  const page = await browser.newPage({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
  await openGame(page, url, args);
  const status = await page.evaluate(() => window.novela.gameOver);
  if (status !== 0) fail(`the browser run ended with status ${status}`);
  const browserShot = path.join(o.out, 'browser.png');
  await page.locator('#canvas').screenshot({ path: browserShot });

  // Chromium decodes both pictures and counts the pixels that differ.
  const dataUrl = (file) => 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  const diff = await page.evaluate(async ([a, b, levels]) => {
    const pixels = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} against ${y.width}x${y.height}` };
    let over = 0, total = 0;
    const count = x.data.length / 4;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        total += d;
        most = Math.max(most, d);
      }
      if (most > levels) ++over;
    }
    return { share: over / count, mean: total / (count * 3) };
  }, [dataUrl(desktopShot), dataUrl(browserShot), kLevels]);
  if (diff.size) fail(`the frames differ in size: ${diff.size}`);
  console.log(`frame ${kFrames} of Game: ${(diff.share * 100).toFixed(3)}% of pixels differ by more than ${kLevels} levels, ` +
    `mean difference ${diff.mean.toFixed(2)} levels (bounds ${kShare * 100}% and ${kMeanLevels})`);
  if (diff.share > kShare || diff.mean > kMeanLevels) fail(`the browser's frame is not the desktop's: see ${o.out}`);
} finally {
  await browser.close();
  server.close();
}
