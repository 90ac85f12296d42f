// Plays the browser build in Debian's chromium: first frame, a held touch that summons, a popup
// opened and closed, the page's picture against the game's own frame, progress kept over a
// reload, and a save written by the desktop program imported and played on.
//   node browser-test.mjs <site dir> <desktop save> <expected gold of that save> [out dir]
import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const [site, desktopSave, desktopGold, outDir = site] = process.argv.slice(2);
const W = 1125, H = 2436;
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://local').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
  if (!file.startsWith(path.resolve(site))) { res.writeHead(403); res.end(); return; }
  fs.readFile(file, (err, data) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(data);
  });
}).listen(0, '127.0.0.1');
await new Promise((r) => server.once('listening', r));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
// A phone-shaped page whose canvas shows the frame pixel for pixel.
const context = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: 1, hasTouch: true });
const page = await context.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(e.message));
let analyticsLines = 0;
page.on('console', (m) => {
  if (m.type() === 'error') console.log('[page]', m.text());
  if (m.text().startsWith('analytics')) analyticsLines++;
});
// Count the vibrations the game asks of the browser.
await context.addInitScript(() => {
  window.vibrations = 0;
  navigator.vibrate = () => { window.vibrations++; return true; };
});
const cdp = await context.newCDPSession(page);

const state = () => page.evaluate(() => JSON.parse(UTF8ToString(Module._beamcaller_web_state())));
const ui = () => page.evaluate(() => JSON.parse(UTF8ToString(Module._beamcaller_web_ui())));
async function locate(name) {
  const at = await page.evaluate((n) => {
    const p = Module._malloc(n.length * 3 + 1); stringToUTF8(n, p, n.length * 3 + 1);
    const r = UTF8ToString(Module._beamcaller_web_locate(p)); Module._free(p); return r;
  }, name);
  return at ? at.split(',').map(Number) : null;
}
async function touch(type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
}
async function tap(name) {
  const at = await locate(name);
  if (!at) return false;
  await touch('touchStart', at[0], at[1]);
  await page.waitForTimeout(120);
  await touch('touchEnd', at[0], at[1]);
  await page.waitForTimeout(400);
  return true;
}
async function ready() {
  const t0 = Date.now();
  await page.waitForFunction(() => window.beamcallerReady === true, null, { timeout: 60000 });
  // One more animation frame: the first frame is on the page.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  return Date.now() - t0;
}
const persist = () => page.evaluate(() => new Promise((r) => FS.syncfs(false, () => r())));

// First frame.
const loadStart = Date.now();
await page.goto(url);
await ready();
console.log(`first frame ${Date.now() - loadStart} ms after the page load began`);
const sizes = fs.readdirSync(site).reduce((n, f) => n + fs.statSync(path.join(site, f)).size, 0);
console.log(`page with its data: ${(sizes / 1048576).toFixed(2)} MB`);

// The field as the desktop draws it: the grass strip's top edge is level across the screen (a
// wrongly placed corner turns the ground, the grass and the circle into slanted shapes).
const grassTops = await page.evaluate(([w, h]) => {
  const p = Module._beamcaller_web_frame() >> 0;
  const top = (x) => {
    for (let y = (h * 0.3) | 0; y < h; ++y) {
      const i = p + (y * w + x) * 4;
      if (HEAPU8[i + 1] > HEAPU8[i] + 30 && HEAPU8[i + 1] > HEAPU8[i + 2] + 30) return y;
    }
    return -1;
  };
  // Left of the wizard and between the wizard and the circle.
  return [20, 480].map(top);
}, [W, H]);
check(grassTops[0] > H / 2 && Math.abs(grassTops[0] - grassTops[1]) <= 2,
      `the grass strip is level on the first frame (its top at rows ${grassTops.join(', ')})`);

// The tutorial's first summon: a touch held on the field.
const before = await state();
const field = [W / 2, H * 0.62];
await touch('touchStart', field[0], field[1]);
for (let i = 0; i < 40; ++i) { await page.waitForTimeout(100); await touch('touchMove', field[0], field[1] + (i % 2)); }
await touch('touchEnd', field[0], field[1]);
await page.waitForTimeout(300);
const held = await state();
check(held.object.summoningValue > before.object.summoningValue || held.summons > before.summons,
      `holding a touch on the field summons (${before.object.summoningValue} -> ${held.object.summoningValue}, ${held.summons} summons)`);

check(analyticsLines > 0, `design events reach the browser's console (${analyticsLines} lines)`);
console.log(`vibrations asked of the browser so far: ${await page.evaluate(() => window.vibrations)}`);

// Let the tutorial pass its first steps, then a popup: open it, and Escape closes it.
const openScreens = async () => (await ui()).screens || (await ui()).popups || [];
let opened = false;
for (const name of ['Settings', 'SettingsButton', 'settings']) { if (await tap(name)) { opened = true; break; } }
const afterOpen = JSON.stringify(await ui());
check(opened && /Settings|SETTINGS|Sound|Music/.test(afterOpen), 'the settings popup opens');
await page.keyboard.press('Escape');
await page.waitForTimeout(600);
const afterClose = JSON.stringify(await ui());
check(afterClose !== afterOpen, 'Escape closes it');

// The page shows the game's frame: paused, the canvas on screen against the composed pixels.
await page.evaluate(() => Module._beamcaller_web_pause(1));
await page.waitForTimeout(200);
const shot = await page.locator('canvas').screenshot({ path: path.join(outDir, 'browser.png') });
const frame = await page.evaluate(() => {
  const p = Module._beamcaller_web_frame() >> 0;
  return Array.from(HEAPU8.subarray(p, p + 1125 * 2436 * 4).filter((_, i) => i % 4 !== 3 && (i >> 2) % 97 === 0));
});
const shown = await page.evaluate(() => {
  const c = document.querySelector('canvas');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  return Array.from(d.filter((_, i) => i % 4 !== 3 && (i >> 2) % 97 === 0));
});
let diff = 0;
for (let i = 0; i < frame.length; ++i) diff += Math.abs(frame[i] - shown[i]);
const meanDiff = diff / Math.max(1, frame.length);
check(frame.length > 1000 && meanDiff < 2, `the page shows the game's own frame (mean difference ${meanDiff.toFixed(3)} of 255)`);
await page.evaluate(() => Module._beamcaller_web_pause(0));

// The frame's cost in the browser.
await page.evaluate(() => Module._beamcaller_web_frame_ms());
await touch('touchStart', field[0], field[1]);
await page.waitForTimeout(3000);
await touch('touchEnd', field[0], field[1]);
const frameMs = await page.evaluate(() => Module._beamcaller_web_frame_ms());
console.log(`browser frame (update + compose + present): ${frameMs.toFixed(2)} ms`);
fs.writeFileSync(path.join(outDir, 'browser-frame-ms.txt'), `${frameMs}\n`);

// Progress kept over a reload.
const kept = await state();
await persist();
await page.reload();
await ready();
const back = await state();
check(back.tutorialPhase >= kept.tutorialPhase && back.object.summoningValue + back.summons * 1e9 >= Math.min(kept.object.summoningValue, 1),
      `progress is kept over a reload (tutorial phase ${kept.tutorialPhase} -> ${back.tutorialPhase})`);

// A save the desktop wrote plays on here.
if (desktopSave) {
  const reloaded = page.waitForEvent('load');
  await page.setInputFiles('#import', desktopSave);
  await reloaded;
  await ready();
  const imported = await state();
  check(Math.abs(imported.resources.Gold - Number(desktopGold)) < 1e-6 * Math.max(1, Number(desktopGold)),
        `the desktop's save plays on in the browser (gold ${imported.resources.Gold}, expected ${desktopGold})`);

  // The page's save file menu shows nothing over the game until the settings' row opens it
  // (this player is past the tutorial, whose overlays hold the other buttons).
  const menuShown = () => page.evaluate(() => getComputedStyle(document.getElementById('menu')).display !== 'none');
  check(!(await menuShown()), 'the save file menu is hidden over the game');
  const settings = await tap('SettingsButton');
  await page.waitForTimeout(800);  // the window slides in before its row is pressed
  const saveRow = await tap('SaveFileButton');
  check(settings && saveRow && (await menuShown()),
        `the settings popup opens the save file menu (settings ${settings}, row ${saveRow})`);
  await page.screenshot({ path: path.join(outDir, 'browser-save-menu.png') });
  await page.click('#menuClose');
  check(!(await menuShown()), 'Close folds the save file menu away');
}

// A second tab on the same save says so instead of writing over it.
const second = await context.newPage();
await second.goto(url);
await second.waitForFunction(() => window.beamcallerBlocked === true || window.beamcallerReady === true, null, { timeout: 30000 });
check(await second.evaluate(() => window.beamcallerBlocked === true && !window.beamcallerReady),
      'a second tab says the game is open elsewhere');

check(errors.length === 0, `no script errors${errors.length ? ': ' + errors.join('; ') : ''}`);
await browser.close();
server.close();
console.log(failures ? `${failures} failed` : 'browser test passed');
process.exit(failures ? 1 : 0);
