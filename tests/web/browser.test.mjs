// The web build in a real browser (headless chromium, WebGL 2 in software), in one run: the
// page loads with no console error, its first frame is the desktop's menu, touches play, the
// built-in player's report agrees with the saves, a reload keeps them, a hidden page pauses, a
// second tab is refused, a damaged store is moved aside and its last good copy restored, and a
// second visit starts offline.
// Usage: node --test tests/web/  (after building the web preset)
// TALLORDER_DESKTOP names the desktop binary whose offscreen screenshot the menu is compared
// with (default build/debug/tallorder).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { root, serve, launch, open, firstFrame, sleep, differingShare, phone } from './browser.mjs';

const desktop = process.env.TALLORDER_DESKTOP || path.join(root, 'build/debug/tallorder');
// Where the menu's PLAY button sits on a 540x960 screen.
const play = { x: 270, y: 420 };

async function report(page, timeout) {
  await page.waitForFunction(() => document.getElementById('report').textContent !== '',
    { timeout, polling: 200 });
  return JSON.parse(await page.$eval('#report', (e) => e.textContent));
}

// The saves as the page's store holds them, copied out of the page into `file`.
async function savedFile(page, file) {
  const bytes = await page.evaluate(() => Array.from(FS.readFile('/saves/settings.db')));
  writeFileSync(file, Buffer.from(bytes));
}

test('the web build in a browser', { timeout: 600000 }, async (t) => {
  assert.ok(existsSync(desktop), `no desktop binary ${desktop} to compare the menu with`);
  const work = mkdtempSync(path.join(tmpdir(), 'tallorder-web-'));
  const server = await serve();
  const browser = await launch();
  const errors = [];
  t.after(async () => {
    await browser.close();
    server.stop();
    rmSync(work, { recursive: true, force: true });
  });

  await t.test('the first frame is the menu the desktop draws', async () => {
    const shot = path.join(work, 'desktop.png');
    const run = spawnSync(desktop, ['--windowed', '540x960', '--frames', '1', '--seed', '1',
      '--mute', '--data-dir', path.join(work, 'desktop'), '--screenshot', shot], {
      env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
      encoding: 'utf8',
    });
    assert.equal(run.status, 0, run.stderr);
    const context = await browser.createBrowserContext();
    const page = await open(context, errors);
    await page.goto(`${server.url}?frames=1&seed=1`);
    await report(page, 60000);
    const web = await page.screenshot();
    // Software and hardware rasterisers round edges differently: a few pixels along the
    // outlines differ, the picture does not.
    const share = await differingShare(context, web, readFileSync(shot), 48);
    assert.notEqual(share, null, 'the page and the desktop screenshot differ in size');
    assert.ok(share < 0.02, `${(share * 100).toFixed(2)}% of the pixels differ from the desktop's`);
    // A different picture must fail the same comparison.
    await page.goto(`${server.url}?seed=1`);
    await firstFrame(page);
    await page.touchscreen.tap(play.x, play.y);
    await sleep(1500);
    const other = await differingShare(context, await page.screenshot(), readFileSync(shot), 48);
    assert.ok(other === null || other >= 0.02, 'the comparison cannot tell a round from the menu');
    await context.close();
  });

  await t.test('a touch on PLAY starts a round and a touch jumps; sound starts at the tap',
    async () => {
      const context = await browser.createBrowserContext();
      const page = await open(context, errors);
      // The run ends by itself after this many frames and reports the round in play.
      await page.goto(`${server.url}?frames=600&seed=2&ads=instant`);
      await firstFrame(page);
      await page.touchscreen.tap(play.x, play.y);
      // The first box comes at once: taps until it has come and gone take the jumps.
      for (let i = 0; i < 6; i++) {
        await sleep(300);
        await page.touchscreen.tap(play.x, 700);
      }
      const got = await report(page, 120000);
      // The round is still in play at the end, or the jump missed and closed it.
      const round = got.current || got.rounds[0];
      assert.ok(round, 'no round was played: PLAY did not start one');
      assert.ok(round.jumps >= 1, `the round saw no jump: ${JSON.stringify(round)}`);
      const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.state);
      assert.equal(audio, 'running');
      await context.close();
    });

  await t.test('the back gesture on the menu leaves the page; no WebGL 2 is said plainly',
    async () => {
      const other = await browser.createBrowserContext();
      const page = await open(other, errors);
      await page.goto('about:blank');
      await page.goto(server.url);
      await firstFrame(page);
      // A tap lets the page keep a history entry of its own, which the back gesture consumes.
      await page.touchscreen.tap(270, 200);
      await sleep(300);
      await page.evaluate(() => history.back());
      await page.waitForFunction(() => location.href === 'about:blank', { timeout: 10000 });

      const bare = await open(other, errors);
      await bare.evaluateOnNewDocument(() => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
        };
      });
      await bare.goto(server.url);
      const said = await bare.$eval('#message', (e) => e.textContent);
      assert.match(said, /needs WebGL 2/);
      assert.equal(await bare.evaluate(() => typeof Module.calledRun), 'undefined');
      await other.close();
    });

  const context = await browser.createBrowserContext();
  let page = await open(context, errors);
  let played;
  await t.test('the built-in player plays five rounds and its report agrees with the saves',
    async () => {
      await page.goto(`${server.url}?autoplay&rounds=5&seed=5&ads=instant`);
      played = await report(page, 300000);
      assert.equal(played.rounds.length, 5);
      const db = path.join(work, 'played.db');
      await savedFile(page, db);
      agrees(played, db, 5);
    });

  await t.test('a reload keeps the progress, at the screen\'s own pixel density', async () => {
    assert.ok(played, 'needs the built-in player\'s run');
    await page.close();
    page = await open(context, errors, { ...phone, deviceScaleFactor: 2 });
    await page.goto(server.url);
    await firstFrame(page);
    const db = path.join(work, 'reloaded.db');
    await savedFile(page, db);
    agrees(played, db, 5);
    const canvas = await page.$eval('#canvas', (c) => [c.width, c.height]);
    assert.deepEqual(canvas, [phone.width * 2, phone.height * 2]);
  });

  await t.test('a hidden page pauses the round and shows it paused on return', async () => {
    await page.setViewport(phone);
    await page.touchscreen.tap(play.x, play.y);
    await sleep(1500);
    const playing = await page.screenshot();
    const other = await context.newPage();
    await other.bringToFront();
    await sleep(500);
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    await page.bringToFront();
    await other.close();
    await sleep(700);
    const first = await page.screenshot();
    await sleep(700);
    const later = await page.screenshot();
    // Paused, nothing moves; and the pause panel covers the round as it was.
    assert.ok((await differingShare(context, first, later, 8)) < 0.001, 'the round went on');
    assert.ok((await differingShare(context, first, playing, 48)) > 0.05, 'no pause panel came up');
    writeFileSync(path.join(work, 'paused.png'), first);
  });

  await t.test('a second tab of the game is refused and touches nothing', async () => {
    const second = await open(context, errors);
    await second.goto(server.url);
    await second.waitForFunction(
      () => getComputedStyle(document.getElementById('message')).display !== 'none',
      { timeout: 30000, polling: 100 });
    const said = await second.$eval('#message', (e) => e.textContent);
    assert.match(said, /open elsewhere/);
    // The engine never started, so nothing of the saves was read or written.
    assert.equal(await second.evaluate(() => Boolean(Module.calledRun)), false);
    await second.close();
  });

  await t.test('a damaged store is moved aside and its last good copy comes back', async () => {
    const before = path.join(work, 'before.db');
    await savedFile(page, before);
    await page.evaluate(() => new Promise((written) => {
      FS.writeFile('/saves/settings.db', 'not a database any more');
      Module.onSavesWritten = written;
      Module.web.persist();
    }));
    await page.close();
    page = await open(context, errors);
    await page.goto(server.url);
    await firstFrame(page);
    const kept = ['.', '..', 'settings.db', 'settings.db.last-good', 'settings.lock'];
    const files = await page.evaluate(() => FS.readdir('/saves'));
    assert.ok(files.some((f) => !kept.includes(f)), `nothing was moved aside: ${files}`);
    const after = path.join(work, 'after.db');
    await savedFile(page, after);
    assert.deepEqual(values(after), values(before));
  });

  await context.close();

  await t.test('after a first visit the game starts, sounds and all, with the network gone', async () => {
    // A server of its own, stopped halfway.
    const own = await serve();
    const offline = await browser.createBrowserContext();
    const first = await open(offline, errors);
    await first.goto(own.url);
    await firstFrame(first);
    await first.waitForFunction(async () => {
      const kept = await caches.open('tallorder-site');
      return (await kept.keys()).length >= 12;
    }, { polling: 200, timeout: 60000 });
    await first.close();
    own.stop();
    const again = await open(offline, errors);
    const warnings = [];
    again.on('console', (m) => warnings.push(m.text()));
    await again.setOfflineMode(true);
    await again.goto(own.url);
    await firstFrame(again);
    // The sounds come after the first frame, from the same copies.
    await again.waitForFunction(() => Module.web.laterLoaded(), { polling: 100, timeout: 30000 });
    assert.ok(await again.evaluate(() => FS.stat('/assets/Sounds/jump5.wav').size > 0));
    assert.ok(!warnings.some((w) => /plays as silence|sounds could not be loaded/.test(w)),
      warnings.join('\n'));
    await offline.close();
  });

  await t.test('no page said an error on its console', () => {
    assert.deepEqual(errors, []);
  });
});

// Every saved key and value of a settings file.
function values(db) {
  const read = spawnSync('python3', ['-c', `
import json, sqlite3, sys
with sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True) as db:
    print(json.dumps(dict(db.execute("select key, value from settings")), sort_keys=True))
`, db], { encoding: 'utf8' });
  assert.equal(read.status, 0, read.stderr);
  return JSON.parse(read.stdout);
}

// The saved progress is what the reported rounds add up to (the desktop's rule, reused).
function agrees(report, db, rounds) {
  const reportFile = `${db}.json`;
  writeFileSync(reportFile, JSON.stringify(report));
  const check = spawnSync('python3', ['-c', `
import json, sys, time
sys.path.insert(0, sys.argv[1])
from progress_agrees import disagreements, saved_values
today = time.strftime('%m/%d/%Y')
problems = disagreements('web', json.load(open(sys.argv[2])), saved_values(sys.argv[3]),
                         int(sys.argv[4]), {today})
print('\\n'.join(problems))
sys.exit(1 if problems else 0)
`, path.join(root, 'scripts'), reportFile, db, String(rounds)], { encoding: 'utf8' });
  assert.equal(check.status, 0, check.stdout + check.stderr);
}
