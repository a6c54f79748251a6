// Benchmark of the page in headless Chromium. A measurement, not a test: it prints the
// figures beside their goals.
//   - the whole first visit's bytes: everything the page and its service worker load, as
//     Chromium counts it (CDP Network.loadingFinished.encodedDataLength), and as the server
//     sent it;
//   - the first picture after navigation, unthrottled, under a slow mobile connection
//     (CDP Network.emulateNetworkConditions), and on a visit served by the service worker;
//   - one track-bar step (from the key's input event to the end of the page's handler, when
//     the canvas holds the new picture) over the positions −250..250 at device pixel ratio
//     1, 2 and 3; and, with the CPU throttled 4× as Chromium emulates a mid-range phone
//     (CDP Emulation.setCPUThrottlingRate), on a phone upright and a tablet sideways;
//   - with the own signals (" Nr. 4") at ratio 1: a formula edit to its new picture (parse,
//     tables, a(t), redraw), for a short and for the widest pair, and a track-bar step.
//
//   node bench.mjs SITE           everything
//   node bench.mjs SITE --steps   only the track-bar steps

import path from 'node:path';
import fs from 'node:fs/promises';
import os from 'node:os';

import { browserStarten, seiteOeffnen } from './browser.mjs';
import { dienen } from './server.mjs';

const ZIELE = {
  median: { 1: 2, 2: 6, 3: 6 }, // ms
  gedrosselt: { median: 8, p90: 12 }, // ms, a step with the CPU throttled 4×
  erstesBild: 1000, // ms, unthrottled from 127.0.0.1
  erstesBildLangsam: 3000, // ms, on the slow connection below
  bytes: 350 * 1000, // the whole first visit
  formel: 30, // ms, a formula edit to its picture at ratio 1
};

// A slow mobile connection: 1.6 Mbit/s down, 750 kbit/s up, 150 ms latency.
const LANGSAM = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// The throttled rows: a mid-range phone's CPU, as Chromium emulates it, on a phone upright
// and a tablet sideways; the page chooses the canvas's pixel ratio itself.
const DROSSEL = 4;
const GERAETE = [
  { name: 'phone upright 390 × 844, dpr 3', breite: 390, hoehe: 844, faktor: 3 },
  { name: 'tablet sideways 1180 × 820, dpr 2', breite: 1180, hoehe: 820, faktor: 2 },
];

const site = process.argv[2];
const nurSchritte = process.argv[3] === '--steps';
if (!site || (process.argv[3] && !nurSchritte)) {
  console.error('usage: node bench.mjs SITE [--steps]');
  process.exit(2);
}
// A site without the service worker (an older build, measured for comparison) is measured
// without waiting for one.
const MIT_DIENST = await fs.access(path.join(site, 'offline-dienst.js')).then(() => true, () => false);

function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

/** The value that `anteil` (0..1) of the sorted values lie at or below. */
function perzentil(werte, anteil) {
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil(anteil * s.length) - 1)];
}

const ms = (v) => `${v.toFixed(2)} ms`;

/**
 * Steps the track bar with the arrow key from −250 to 250; the time of each step, of each
 * putImageData, and the canvas's pixel ratio. `geraet` is a viewport of a touch screen
 * (`breite`, `hoehe` in CSS px), `drossel` the CPU throttling rate.
 */
async function schritte(browser, adresse, faktor, { geraet = null, drossel = 1 } = {}) {
  const { page } = await seiteOeffnen(browser, adresse,
    geraet ? { faktor, breite: geraet.breite, hoehe: geraet.hoehe, mobil: true } : { faktor });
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
      // The share of copying the picture into the canvas: the step's calls (one per
      // changed rectangle) summed.
      let kopie = 0;
      window.addEventListener('input', (e) => {
        window.kivoraSchritte.push(performance.now() - e.timeStamp);
        window.kivoraKopieren.push(kopie);
        kopie = 0;
      });
      const kopieren = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        const anfang = performance.now();
        kopieren.apply(this, a);
        kopie += performance.now() - anfang;
      };
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: drossel });
    for (let p = -250; p < 250; ++p) await page.keyboard.press('ArrowRight');
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await cdp.detach();
    const zeiten = await page.evaluate(() => window.kivoraSchritte);
    const kopien = await page.evaluate(() => window.kivoraKopieren);
    const stand = await regler.evaluate((r) => r.value);
    if (zeiten.length !== 500 || stand !== '250') throw new Error(`${zeiten.length} steps measured, track bar at ${stand}`);
    const verhaeltnis = await page.evaluate(() => document.getElementById('bild').width / 630);
    return { zeiten, kopien, verhaeltnis };
  } finally {
    await page.close();
  }
}

/** The own signals at ratio 1: formula edits (each input event to its picture) and steps. */
async function eigeneMessen(browser, adresse) {
  const { page } = await seiteOeffnen(browser, `${adresse}#beispiel=4&gefaltet=e`);
  try {
    const bearbeiten = (paare) => page.evaluate((paare) => {
      const zeiten = [];
      const messen = (e) => zeiten.push(performance.now() - e.timeStamp);
      window.addEventListener('input', messen);
      for (const [e, g] of paare) {
        for (const [id, text] of [['E_e', e], ['E_g', g]]) {
          const feld = document.getElementById(id);
          feld.value = text;
          feld.dispatchEvent(new Event('input', { bubbles: true }));
        }
      }
      window.removeEventListener('input', messen);
      return zeiten;
    }, paare);
    const kurz = await bearbeiten(Array.from({ length: 20 }, (_, i) => [`rect(t - ${i % 2 ? '0.5' : '0'})`, '3 * exp(-t) * eps(t)']));
    // Both signals non-zero over all of −5 s … 10 s: every column sums 7500 products.
    const breit = await bearbeiten(Array.from({ length: 10 }, (_, i) => [`eps(t + 5) * ${1 + (i % 2)}`, 'eps(t + 5)']));
    const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
    await regler.focus();
    await page.keyboard.press('Home');
    await page.evaluate(() => {
      window.kivoraSchritte = [];
      window.addEventListener('input', (e) => window.kivoraSchritte.push(performance.now() - e.timeStamp));
    });
    for (let p = -250; p < 250; ++p) await page.keyboard.press('ArrowRight');
    return { kurz, breit, schritte: await page.evaluate(() => window.kivoraSchritte) };
  } finally {
    await page.close();
  }
}

/**
 * One visit in a fresh browser context (its own HTTP cache and no service worker yet), or
 * a later one in `kontext`: the time from the start of navigation to the first picture in
 * the canvas, and the bytes the page and the service worker loaded, until the worker is
 * installed and controls the page. `netz` throttles the page's and the worker's requests.
 */
async function besuchen(browser, adresse, { kontext = null, netz = null, zaehler = null, nachlauf = 200 } = {}) {
  const eigener = kontext === null;
  kontext ??= await browser.createBrowserContext();
  let bytes = 0;
  const sitzungen = [];
  const beobachten = async (ziel) => {
    const cdp = await ziel.createCDPSession();
    sitzungen.push(cdp);
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await cdp.send('Network.enable');
    if (netz) await cdp.send('Network.emulateNetworkConditions', netz);
  };
  // The service worker is a target of its own; its downloads count as well.
  const neuesZiel = (ziel) => { if (ziel.type() === 'service_worker') beobachten(ziel); };
  kontext.on('targetcreated', neuesZiel);
  const page = await kontext.newPage();
  try {
    await page.setViewport({ width: 1018, height: 740, deviceScaleFactor: 1 });
    await beobachten(page.target());
    await page.evaluateOnNewDocument(() => {
      // The first putImageData is the first picture on screen.
      const original = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        if (window.kivoraErstesBild === undefined) window.kivoraErstesBild = performance.now();
        return original.apply(this, a);
      };
    });
    const vorher = zaehler?.();
    await page.goto(adresse, { waitUntil: 'load' });
    await page.waitForFunction(() => window.kivoraErstesBild !== undefined, { timeout: 60000 });
    // Frames painted after it: wait for the next frame to count the picture as shown.
    const erstesBild = await page.evaluate(() => new Promise((fertig) => requestAnimationFrame(() =>
      fertig(window.kivoraErstesBild))));
    // The visit ends when the worker has stored the site and controls the page.
    if (MIT_DIENST) await page.waitForFunction(() => navigator.serviceWorker?.controller, { timeout: 60000 });
    await new Promise((r) => setTimeout(r, nachlauf)); // the last loadingFinished events
    return { erstesBild, bytes, gesendet: zaehler ? zaehler() - vorher : 0 };
  } finally {
    kontext.off('targetcreated', neuesZiel);
    await Promise.all(sitzungen.map((s) => s.detach().catch(() => {})));
    await page.close();
    if (eigener) await kontext.close();
  }
}

const { server, adresse } = await dienen(site);
// The bytes the server has written, headers included, over every connection.
const verbindungen = new Set();
let geschlossen = 0;
server.on('connection', (v) => {
  verbindungen.add(v);
  v.on('close', () => { geschlossen += v.bytesWritten; verbindungen.delete(v); });
});
const gesendet = () => geschlossen + [...verbindungen].reduce((s, v) => s + v.bytesWritten, 0);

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

  const ersteBesuche = [];
  const langsam = [];
  const wieder = [];
  if (!nurSchritte) {
    await besuchen(browser, adresse); // warm the browser's compiler once
    for (let i = 0; i < 5; ++i) ersteBesuche.push(await besuchen(browser, adresse, { zaehler: gesendet }));
    for (let i = 0; i < 3; ++i) langsam.push(await besuchen(browser, adresse, { netz: LANGSAM }));
    // Visits served by the service worker: the first one installs it.
    const kontext = await browser.createBrowserContext();
    await besuchen(browser, adresse, { kontext });
    // Chromium checks for a newer worker a moment after the page has loaded: the visit's
    // bytes are counted 3 s long.
    for (let i = 0; i < (MIT_DIENST ? 5 : 0); ++i) {
      wieder.push(await besuchen(browser, adresse, { kontext, zaehler: gesendet, nachlauf: 3000 }));
    }
    await kontext.close();
  }

  const ergebnisse = {};
  for (const faktor of [1, 2, 3]) ergebnisse[faktor] = await schritte(browser, adresse, faktor);
  const gedrosselt = [];
  for (const geraet of GERAETE) {
    gedrosselt.push({ geraet, ...await schritte(browser, adresse, geraet.faktor, { geraet, drossel: DROSSEL }) });
  }
  const eigene = await eigeneMessen(browser, adresse);

  const zeile = (text, wert, ziel, gut) => console.log(`${text.padEnd(52)} ${wert.padStart(12)}   goal ${ziel}  ${gut ? 'ok' : 'MISSED'}`);
  const angabe = (text, wert) => console.log(`${text.padEnd(52)} ${wert.padStart(12)}`);
  console.log(`KIVORA_2 in headless Chromium (load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores)`);
  for (const faktor of [1, 2, 3]) {
    const { zeiten: z, kopien } = ergebnisse[faktor];
    const m = median(z);
    zeile(`track-bar step, ratio ${faktor}: median`, ms(m), `≤ ${ZIELE.median[faktor]} ms`, m <= ZIELE.median[faktor]);
    angabe(`track-bar step, ratio ${faktor}: 90th percentile`, ms(perzentil(z, 0.9)));
    angabe(`track-bar step, ratio ${faktor}: worst`, ms(Math.max(...z)));
    angabe(`  of it putImageData, ratio ${faktor}: median`, ms(median(kopien)));
  }
  for (const { geraet, zeiten: z, kopien, verhaeltnis } of gedrosselt) {
    console.log(`CPU throttled ${DROSSEL}×, ${geraet.name}, ratio ${verhaeltnis}:`);
    const m = median(z);
    const p90 = perzentil(z, 0.9);
    zeile('  track-bar step: median', ms(m), `≤ ${ZIELE.gedrosselt.median} ms`, m <= ZIELE.gedrosselt.median);
    zeile('  track-bar step: 90th percentile', ms(p90), `≤ ${ZIELE.gedrosselt.p90} ms`, p90 <= ZIELE.gedrosselt.p90);
    angabe('  track-bar step: worst', ms(Math.max(...z)));
    angabe('  of it putImageData: median', ms(median(kopien)));
  }
  for (const [name, z] of [['short pair', eigene.kurz], ['widest pair', eigene.breit]]) {
    const m = median(z);
    zeile(`" Nr. 4" formula edit, ${name}: median`, ms(m), `≤ ${ZIELE.formel} ms`, m <= ZIELE.formel);
    angabe(`" Nr. 4" formula edit, ${name}: worst`, ms(Math.max(...z)));
  }
  const mEigene = median(eigene.schritte);
  zeile('" Nr. 4" track-bar step, ratio 1: median', ms(mEigene), `≤ ${ZIELE.median[1]} ms`, mEigene <= ZIELE.median[1]);
  if (!nurSchritte) {
    const erstesBild = median(ersteBesuche.map((b) => b.erstesBild));
    zeile('first picture after navigation (median of 5)', ms(erstesBild), `< ${ZIELE.erstesBild} ms`, erstesBild < ZIELE.erstesBild);
    const langsamBild = median(langsam.map((b) => b.erstesBild));
    zeile('  at 1.6 Mbit/s, 150 ms latency (median of 3)', ms(langsamBild), `≤ ${ZIELE.erstesBildLangsam} ms`,
      langsamBild <= ZIELE.erstesBildLangsam);
    if (MIT_DIENST) angabe('  from the service worker (median of 5)', ms(median(wieder.map((b) => b.erstesBild))));
    // Chromium's count leaves out the worker script itself, which the browser fetches for
    // no page or worker; the server's count has it: the goal holds for the larger.
    const geladen = Math.max(...ersteBesuche.map((b) => b.bytes));
    const gesandt = Math.max(...ersteBesuche.map((b) => b.gesendet));
    zeile('bytes of the first visit (page and worker)', String(geladen), `≤ ${ZIELE.bytes}`, geladen <= ZIELE.bytes);
    zeile('  as the server sent them', String(gesandt), `≤ ${ZIELE.bytes}`, gesandt <= ZIELE.bytes);
    if (MIT_DIENST) angabe('bytes of a later visit, as the server sent them', String(Math.max(...wieder.map((b) => b.gesendet))));
    angabe('bytes of all files of the site', String(summe));
    for (const [name, groesse] of dateien.sort()) console.log(`  ${name.padEnd(40)} ${String(groesse).padStart(10)}`);
  }
} finally {
  await browser.close();
  server.close();
}
