// Headless Chromium for the page's tests and benchmark, and headless Firefox (Debian's
// firefox-esr, over WebDriver BiDi) for the tests that the second engine must pass too: a
// fresh profile per run, a page at the window's client size, and a record of everything
// that went wrong on the page (console errors, uncaught exceptions, failed or refused
// requests).

import puppeteer from 'puppeteer-core';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

export const CHROMIUM = process.env.KIVORA_CHROMIUM || '/usr/bin/chromium';
export const FIREFOX = process.env.KIVORA_FIREFOX || '/usr/bin/firefox-esr';

export async function browserStarten() {
  const profil = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox', '--headless=new', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profil}`,
    ],
  });
  const schliessen = browser.close.bind(browser);
  browser.close = async () => {
    await schliessen();
    await fs.rm(profil, { recursive: true, force: true });
  };
  return browser;
}

/** Headless Firefox; puppeteer gives it a fresh profile of its own and removes it on close. */
export async function firefoxStarten() {
  return puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true });
}

/**
 * Opens the page at 1018 × 740 CSS px and waits for its first picture. `pannen` collects
 * what went wrong on the page, as lines of text. `mobil` lays the page out as a phone's
 * browser does (the meta viewport counts, content wider than the screen widens the layout)
 * and gives it a touch screen (Chromium only). `vorher` runs in the page before any of its scripts.
 */
export async function seiteOeffnen(browser, adresse,
  { faktor = 1, sprache = 'de', breite = 1018, hoehe = 740, mobil = false, vorher = null } = {}) {
  const page = await browser.newPage();
  if (vorher) await page.evaluateOnNewDocument(vorher);
  const pannen = [];
  page.on('console', (m) => { if (m.type() === 'error') pannen.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => pannen.push(`exception: ${e.message}`));
  page.on('requestfailed', (r) => pannen.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) pannen.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.setViewport({ width: breite, height: hoehe, deviceScaleFactor: faktor, isMobile: mobil, hasTouch: mobil });
  const url = new URL(adresse);
  if (sprache) url.searchParams.set('lang', sprache);
  await page.goto(url.href, { waitUntil: 'load' });
  await bereit(page);
  return { page, pannen };
}

/** Waits until the core has started (the stage is no longer busy). */
export async function bereit(page) {
  await page.waitForSelector('#buehne:not([aria-busy])', { timeout: 15000 });
}

/** The canvas's backing pixels as { breite, hoehe, rgba (Buffer) }. */
export async function leinwandPixel(page) {
  const { breite, hoehe, daten } = await page.evaluate(() => {
    const c = document.getElementById('bild');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let bin = '';
    for (let i = 0; i < d.length; i += 0x8000) bin += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { breite: c.width, hoehe: c.height, daten: btoa(bin) };
  });
  return { breite, hoehe, rgba: Buffer.from(daten, 'base64') };
}
