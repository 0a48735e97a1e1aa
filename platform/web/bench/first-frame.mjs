// The browser build's start: the time from navigation to the game's first drawn frame, served
// on loopback to headless Chromium with an empty cache each time, and the sizes of what the page
// downloads. A measurement, run by hand (make web-bench), never by CTest.
//   node platform/web/bench/first-frame.mjs build-web [--runs N]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { launch, serveBuild } from '../tests/browser.mjs';

const args = process.argv.slice(2);
const web = args[0];
const runsAt = args.indexOf('--runs');
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 5;
if (!web || !fs.existsSync(path.join(web, 'novela.wasm'))) {
  console.error('usage: first-frame.mjs BUILD-WEB [--runs N]   (run make web first)');
  process.exit(2);
}

const size = (name) => fs.statSync(path.join(web, name)).size;
const gzipped = (name) => zlib.gzipSync(fs.readFileSync(path.join(web, name)), { level: 9 }).length;
const mb = (bytes) => (bytes / (1 << 20)).toFixed(2) + ' MB';

const { server, url } = await serveBuild(web);
const browser = await launch();
const times = [];
try {
  for (let i = 0; i < runs; ++i) {
    // A new context each time: nothing cached, no storage from the run before.
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.evaluate(() => window.novela.firstFrame);
    times.push(await page.evaluate(() => performance.getEntriesByName('novela-first-frame')[0].startTime));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame after navigation: median ${median.toFixed(0)} ms, best ${times[0].toFixed(0)} ms, ` +
  `worst ${times[times.length - 1].toFixed(0)} ms over ${runs} loads (aim: under 400 ms)`);
console.log(`novela.wasm ${mb(size('novela.wasm'))}, ${mb(gzipped('novela.wasm'))} gzipped (aim: under 1.5 MB gzipped)`);
console.log(`novela.data ${mb(size('novela.data'))}, ${mb(gzipped('novela.data'))} gzipped; ` +
  `novela.js ${mb(size('novela.js'))}, ${mb(gzipped('novela.js'))} gzipped`);
