// Benchmark of the page in headless Chromium: the time of one track-bar step (from the
// key's input event to the canvas holding the new picture) over the positions −250..250 at
// device pixel ratio 1 and 2, the time from loading to the first picture, and the bytes the
// page loads. A measurement, not a test: it prints the figures beside their goals.
//
//   node bench.mjs SITE

import path from 'node:path';
import fs from 'node:fs/promises';
import os from 'node:os';

import { browserStarten, seiteOeffnen } from './browser.mjs';
import { dienen } from './server.mjs';

const ZIELE = { median1: 2, median2: 6, erstesBild: 1000, bytes: 2 * 1024 * 1024 };

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench.mjs SITE');
  process.exit(2);
}

function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

const ms = (v) => `${v.toFixed(2)} ms`;

/** Steps the track bar with the arrow key from −250 to 250; the time of each step. */
async function schritte(browser, adresse, faktor) {
  const { page } = await seiteOeffnen(browser, adresse, { faktor });
  try {
    await page.click('aria/Beispiele zeigen[role="button"]');
    await (await page.waitForSelector('aria/Nr. 3[role="option"]', { visible: true })).click();
    await page.click('aria/das Eingangs-Signal e ( t )[role="radio"]');
    const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
    await regler.focus();
    await page.keyboard.press('Home');
    // The page's own handler draws within the input event; a listener on the window runs
    // after it, when the canvas already holds the new picture.
    await page.evaluate(() => {
      window.kivoraSchritte = [];
      window.kivoraKopieren = [];
      window.addEventListener('input', (e) => window.kivoraSchritte.push(performance.now() - e.timeStamp));
      // The share of copying the picture into the canvas.
      const kopieren = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        const anfang = performance.now();
        kopieren.apply(this, a);
        window.kivoraKopieren.push(performance.now() - anfang);
      };
    });
    for (let p = -250; p < 250; ++p) await page.keyboard.press('ArrowRight');
    const zeiten = await page.evaluate(() => window.kivoraSchritte);
    const kopien = await page.evaluate(() => window.kivoraKopieren);
    const stand = await regler.evaluate((r) => r.value);
    if (zeiten.length !== 500 || stand !== '250') throw new Error(`${zeiten.length} steps measured, track bar at ${stand}`);
    return { zeiten, kopien };
  } finally {
    await page.close();
  }
}

/** Time from the start of navigation to the first picture in the canvas, and the bytes loaded. */
async function laden(browser, adresse) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1018, height: 740, deviceScaleFactor: 1 });
    await page.setCacheEnabled(false);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await page.evaluateOnNewDocument(() => {
      // The first putImageData is the first picture on screen.
      const original = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        if (window.kivoraErstesBild === undefined) window.kivoraErstesBild = performance.now();
        return original.apply(this, a);
      };
    });
    await page.goto(adresse, { waitUntil: 'networkidle0' });
    await page.waitForFunction(() => window.kivoraErstesBild !== undefined);
    // Frames painted after it: wait for the next frame to count the picture as shown.
    const erstesBild = await page.evaluate(() => new Promise((fertig) => requestAnimationFrame(() =>
      fertig(window.kivoraErstesBild))));
    return { erstesBild, bytes };
  } finally {
    await page.close();
  }
}

const { server, adresse } = await dienen(site);
const browser = await browserStarten();
try {
  const dateien = [];
  for (const eintrag of await fs.readdir(site, { recursive: true, withFileTypes: true })) {
    if (eintrag.isFile()) {
      const voll = path.join(eintrag.parentPath ?? eintrag.path, eintrag.name);
      dateien.push([path.relative(site, voll), (await fs.stat(voll)).size]);
    }
  }
  const summe = dateien.reduce((s, [, g]) => s + g, 0);

  await laden(browser, adresse); // warm the browser's compiler and disk cache once
  const ladungen = [];
  for (let i = 0; i < 5; ++i) ladungen.push(await laden(browser, adresse));
  const erstesBild = median(ladungen.map((l) => l.erstesBild));
  const geladen = ladungen[0].bytes;

  const ergebnisse = {};
  for (const faktor of [1, 2]) ergebnisse[faktor] = await schritte(browser, adresse, faktor);

  const zeile = (text, wert, ziel, gut) => console.log(`${text.padEnd(44)} ${wert.padStart(12)}   goal ${ziel}  ${gut ? 'ok' : 'MISSED'}`);
  console.log(`KIVORA_2 in headless Chromium (load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores)`);
  for (const faktor of [1, 2]) {
    const { zeiten: z, kopien } = ergebnisse[faktor];
    const m = median(z);
    const ziel = faktor === 1 ? ZIELE.median1 : ZIELE.median2;
    zeile(`track-bar step, ratio ${faktor}: median`, ms(m), `≤ ${ziel} ms`, m <= ziel);
    console.log(`${`track-bar step, ratio ${faktor}: worst`.padEnd(44)} ${ms(Math.max(...z)).padStart(12)}`);
    console.log(`${`  of it putImageData, ratio ${faktor}: median`.padEnd(44)} ${ms(median(kopien)).padStart(12)}`);
  }
  zeile('first picture after loading (median of 5)', ms(erstesBild), `< ${ZIELE.erstesBild} ms`, erstesBild < ZIELE.erstesBild);
  zeile('bytes the page loads', String(geladen), `≤ ${ZIELE.bytes}`, geladen <= ZIELE.bytes);
  zeile('bytes of all files of the site', String(summe), `≤ ${ZIELE.bytes}`, summe <= ZIELE.bytes);
  for (const [name, groesse] of dateien.sort()) console.log(`  ${name.padEnd(40)} ${String(groesse).padStart(10)}`);
} finally {
  await browser.close();
  server.close();
}
