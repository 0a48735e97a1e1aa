// "Guardar" on the pause menu keeps the run in the browser's storage: after a reload of the
// page, "Cargar" finds the save (on a fresh profile it finds none), and the file is the same.
import { clickAt, fail, frames, launch, openGame, options, printed, serveBuild, waitForFirstFrame, waitForLine }
  from './browser.mjs';

const o = options();
// Reference-canvas points (1920x1080) of the status bar's pause button, the pause menu's
// "Guardar" and "Cargar" buttons and the line under them that says how it went
// (content/scenes/Game.json); the viewport is the canvas's size.
const kPause = { x: 1848, y: 48 };
const kSave = { x: 1230, y: 385 };
const kLoad = { x: 1230, y: 515 };
const kMessage = { x: 940, y: 590, width: 580, height: 110 };
const kNoSave = 'Save file not found in /novela/player.data';

const readSave = (page) => page.evaluate(() => {
  const file = '/novela/player.data';
  return Module.FS.analyzePath(file).exists ? Array.from(Module.FS.readFile(file)) : null;
});
const message = (page) => page.screenshot({ clip: kMessage });

const { server, url } = await serveBuild(o.web);
const browser = await launch();
try {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  await openGame(page, url, ['--scene', 'Game', '--seed', '1']);
  await clickAt(page, kPause);
  await clickAt(page, kLoad);
  await waitForLine(page, kNoSave, 10).catch(() => fail('on a fresh profile "Cargar" did not say there is no save'));
  const noSave = await message(page);

  await clickAt(page, kSave);
  await page.waitForFunction(() => Module.FS.analyzePath('/novela/player.data').exists, null, { timeout: 10000 })
    .catch(() => fail('"Guardar" wrote no /novela/player.data'));
  const saved = await readSave(page);
  await page.evaluate(() => Module.persisted);

  await page.reload();
  await waitForFirstFrame(page);
  const restored = await readSave(page);
  if (!restored) fail('after a reload the save is gone');
  if (restored.join() !== saved.join()) {
    const at = restored.findIndex((b, i) => b !== saved[i]);
    const hex = (bytes) => Buffer.from(bytes).toString('hex');
    fail(`after a reload the save holds other bytes (first difference at ${at}):\nsaved    ${hex(saved)}\n` +
      `restored ${hex(restored)}\nthe game printed:\n${(await page.evaluate(() => window.novela.lines)).join('\n')}`);
  }
  await clickAt(page, kPause);
  await clickAt(page, kLoad);
  await frames(page, 10);
  if (printed(await page.evaluate(() => window.novela.lines), kNoSave)) fail('"Cargar" found no save after the reload');
  if ((await message(page)).equals(noSave)) fail('after the reload "Cargar" says what it said with no save');
  console.log(`a save of ${saved.length} bytes survived the reload and "Cargar" read it`);
} finally {
  await browser.close();
  server.close();
}
