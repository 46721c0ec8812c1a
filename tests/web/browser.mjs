// What the browser tests and the web benchmark share: the site served from 127.0.0.1, headless
// chromium drawing WebGL 2 in software, pages that record what their console says.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.TALLORDER_WEB_SITE || path.join(root, 'build/web/site');

// Serves `dir` on a free port of 127.0.0.1; resolves to { url, stop }.
export function serve(dir = site) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, 'scripts/web-serve'), [dir, '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web-serve ended with ${code}`)));
    createInterface({ input: server.stdout }).once('line', (line) => {
      const url = line.replace(/^serving /, '');
      resolve({ url, stop: () => server.kill() });
    });
  });
}

// `extensions`: a browser that can take the back button's extension (see backButton).
export function launch({ extensions = false } = {}) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox refuses to start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // The longest wait (a run of the built-in player) outlasts the protocol's default.
    protocolTimeout: 900000,
    // Extensions are loaded through the pipe only.
    enableExtensions: extensions,
    pipe: extensions,
    args,
  });
}

// The browser's own back button for `page`, a page of the default context of a browser launched
// with `extensions` (an extension presses it, as no page can): resolves to a function that
// presses it once and returns at once.
export async function backButton(browser, page) {
  const id = await browser.installExtension(path.join(root, 'tests/web/back-button'));
  const target = await browser.waitForTarget(
    (t) => t.type() === 'service_worker' && t.url().includes(id));
  const worker = await target.worker();
  const tab = await worker.evaluate((url) => self.tabOf(url), page.url());
  return () => worker.evaluate((t) => self.pressBack(t), tab);
}

export const phone = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// A page in `context` whose console errors and uncaught exceptions land in `errors`.
export async function open(context, errors, viewport = phone) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  return page;
}

// Waits until the game has presented its first frame.
export async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.Module && Module.web && Module.web.firstFrame !== null,
    { timeout, polling: 50 });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Compares two PNG images pixel by pixel in a blank page: the share of pixels whose largest
// channel difference exceeds `tolerance` (0-255), or null when the sizes differ.
export async function differingShare(context, a, b, tolerance) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async (a64, b64, tol) => {
      const pixels = async (b64s) => {
        const bytes = Uint8Array.from(atob(b64s), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        return g.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [x, y] = [await pixels(a64), await pixels(b64)];
      if (x.width !== y.width || x.height !== y.height) return null;
      let off = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        const d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
          Math.abs(x.data[i + 2] - y.data[i + 2]));
        if (d > tol) off++;
      }
      return off / (x.width * x.height);
    }, a.toString('base64'), b.toString('base64'), tolerance);
  } finally {
    await page.close();
  }
}
