// The page in WebKit, the engine of Safari and of every browser on an iPhone or iPad:
// WebKitGTK's MiniBrowser on the X server of mit-xserver.sh, driven by WebKitWebDriver over
// classic W3C WebDriver (HTTP and JSON, with node's fetch). One state, example 3 with e
// folded at t = 2,50 s in German: the canvas pixel for pixel against the renderer's picture,
// and no text of the window (a label's, a button's, the memo's lines) under a control that
// lies in front of it.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { ersterUnterschied, rendererBild } from '../web/bilder.mjs';
import { leinwandPixel } from '../web/browser.mjs';
import { dienen } from '../web/server.mjs';

const oben = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.KIVORA_SITE || path.join(oben, 'build-web/site');
const RENDERER = process.env.KIVORA_RENDER || path.join(oben, 'build/kivora2-render');
const TREIBER = process.env.KIVORA_WEBKITDRIVER || '/usr/bin/WebKitWebDriver';

/** WebKitGTK's MiniBrowser, in the library's folder of the machine's architecture. */
function miniBrowser() {
  if (process.env.KIVORA_MINIBROWSER) return process.env.KIVORA_MINIBROWSER;
  for (const ordner of fs.readdirSync('/usr/lib')) {
    const pfad = path.join('/usr/lib', ordner, 'webkit2gtk-4.1', 'MiniBrowser');
    if (fs.existsSync(pfad)) return pfad;
  }
  throw new Error('MiniBrowser not found (Debian: libwebkit2gtk-4.1-0, scripts/install-deps.sh)');
}

async function freierPort() {
  const s = net.createServer();
  await new Promise((fertig) => s.listen(0, '127.0.0.1', fertig));
  const { port } = s.address();
  await new Promise((fertig) => s.close(fertig));
  return port;
}

const warten = (ms) => new Promise((weiter) => setTimeout(weiter, ms));

/** Waits until `probe()` returns a truthy value, up to `ms`; returns that value. */
async function bis(probe, ms, was) {
  const ende = Date.now() + ms;
  for (;;) {
    const wert = await probe().catch(() => null);
    if (wert) return wert;
    if (Date.now() > ende) throw new Error(`timed out after ${ms} ms: ${was}`);
    await warten(200);
  }
}

/** A session of classic WebDriver: each command one HTTP request with a JSON body. */
class Sitzung {
  constructor(basis) {
    this.basis = basis;
    this.id = null;
  }

  async befehl(methode, pfad, koerper) {
    const antwort = await fetch(`${this.basis}${pfad}`, {
      method: methode,
      headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: koerper === undefined ? undefined : JSON.stringify(koerper),
      signal: AbortSignal.timeout(120000),
    });
    const { value } = await antwort.json();
    if (!antwort.ok) throw new Error(`${methode} ${pfad}: ${value?.error}: ${value?.message}`);
    return value;
  }

  async oeffnen(optionen) {
    const { sessionId } = await this.befehl('POST', '/session', { capabilities: { alwaysMatch: optionen } });
    this.id = sessionId;
  }

  sitzungsbefehl(methode, pfad, koerper) {
    return this.befehl(methode, `/session/${this.id}${pfad}`, koerper);
  }

  /** Runs `funktion` in the page with `argumente`; a promise it returns is awaited. */
  ausfuehren(funktion, ...argumente) {
    return this.sitzungsbefehl('POST', '/execute/sync', { script: `return (${funktion})(...arguments);`, args: argumente });
  }

  async schliessen() {
    if (this.id) await this.sitzungsbefehl('DELETE', '').catch(() => {});
    this.id = null;
  }
}

let server;
let adresse;
let treiber;
let sitzung;

before(async () => {
  ({ server, adresse } = await dienen(SITE));
  const port = await freierPort();
  treiber = spawn(TREIBER, [`--port=${port}`], { stdio: ['ignore', 'inherit', 'inherit'] });
  const basis = `http://127.0.0.1:${port}`;
  sitzung = new Sitzung(basis);
  await bis(async () => (await sitzung.befehl('GET', '/status')).ready, 30000, 'WebKitWebDriver ready');
  await sitzung.oeffnen({ 'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } });
});

after(async () => {
  await sitzung?.schliessen();
  if (treiber && treiber.exitCode === null) {
    treiber.kill();
    await new Promise((fertig) => treiber.once('exit', fertig));
  }
  server?.close();
});

/**
 * Every word of the window's texts that a control in front of it covers, or that runs out of
 * the memo, as lines of text:
 * the text nodes of labels, buttons and messages, and the memo's lines, which the memo shows
 * as the page set them (no wrapping of its own). A word counts as covered where the element
 * the browser finds at a point of it (left, middle or right, at half its height) belongs to a
 * control that does not hold the word.
 */
function verdeckteWoerter() {
  const buehne = document.getElementById('buehne');
  const steuerelemente = 'button, input, textarea, select, [role="radiogroup"], [role="listbox"]';
  const woerter = []; // { el, text, rechteck }
  const ausserhalb = [];
  const laeufer = document.createTreeWalker(buehne, NodeFilter.SHOW_TEXT);
  for (let knoten = laeufer.nextNode(); knoten; knoten = laeufer.nextNode()) {
    for (const treffer of knoten.data.matchAll(/\S+/g)) {
      const bereich = document.createRange();
      bereich.setStart(knoten, treffer.index);
      bereich.setEnd(knoten, treffer.index + treffer[0].length);
      for (const r of bereich.getClientRects()) woerter.push({ el: knoten.parentElement, text: treffer[0], rechteck: r });
    }
  }
  // The memo's lines from its value, measured in its face, where its content box puts them.
  const memo = document.getElementById('M_bsp');
  if (memo.getClientRects().length) {
    const stil = getComputedStyle(memo);
    const kasten = memo.getBoundingClientRect();
    const massstab = kasten.width / memo.offsetWidth;
    const messer = document.createElement('canvas').getContext('2d');
    messer.font = `${stil.fontStyle} ${stil.fontWeight} ${stil.fontSize} ${stil.fontFamily}`;
    const links = kasten.left + (parseFloat(stil.borderLeftWidth) + parseFloat(stil.paddingLeft)) * massstab;
    const zeile = parseFloat(stil.lineHeight);
    const anfang = kasten.top + (parseFloat(stil.borderTopWidth) + parseFloat(stil.paddingTop) - memo.scrollTop) * massstab;
    memo.value.split('\n').forEach((text, k) => {
      for (const treffer of text.matchAll(/\S+/g)) {
        const x = links + messer.measureText(text.slice(0, treffer.index)).width * massstab;
        const y = anfang + k * zeile * massstab;
        const r = new DOMRect(x, y, messer.measureText(treffer[0]).width * massstab, zeile * massstab);
        if (r.bottom > kasten.bottom) continue;
        woerter.push({ el: memo, text: treffer[0], rechteck: r });
        // A line the memo does not wrap must not run out of it either.
        if (r.right > kasten.right - parseFloat(stil.borderRightWidth) * massstab) ausserhalb.push(`"${treffer[0]}" of #M_bsp cut off`);
      }
    });
  }
  const verdeckt = ausserhalb;
  for (const { el, text, rechteck: r } of woerter) {
    if (r.width <= 0 || r.height <= 0) continue;
    for (const x of [r.left + 1, r.left + r.width / 2, r.right - 1]) {
      const oben = document.elementFromPoint(x, r.top + r.height / 2);
      const davor = oben?.closest(steuerelemente);
      if (davor && !davor.contains(el)) {
        verdeckt.push(`"${text}" of #${el.closest('[id]')?.id} under #${davor.closest('[id]')?.id}`);
        break;
      }
    }
  }
  return verdeckt;
}

test('WebKit: example 3 draws the renderer\'s picture, and no control covers a text', async () => {
  const url = new URL(adresse);
  url.searchParams.set('lang', 'de');
  url.hash = 'beispiel=3&gefaltet=e&t=2.50';
  // A viewport a little smaller than the window: the stage at a scale below 1, the canvas at
  // one device pixel a pixel.
  await sitzung.sitzungsbefehl('POST', '/window/rect', { width: 1000, height: 780 });
  await sitzung.sitzungsbefehl('POST', '/url', { url: url.href });
  await bis(() => sitzung.ausfuehren(() => !!document.querySelector('#buehne:not([aria-busy])')), 60000,
    'the page started');
  // The memo holds example 3's text once the fonts are there and it is wrapped.
  await bis(() => sitzung.ausfuehren(() => document.getElementById('M_bsp').value.startsWith('Text zum Beispiel Nr. 3')),
    15000, 'example 3 chosen');

  // The page's reading of the canvas, through this session in place of puppeteer's page.
  const seite = await leinwandPixel({ evaluate: (funktion) => sitzung.ausfuehren(funktion) });
  assert.equal(seite.breite, 630, 'one device pixel a pixel');
  const erwartet = await rendererBild(RENDERER, { beispiel: 3, klappen: 'e', position: 125, trenner: ',' });
  assert.equal(ersterUnterschied(seite, erwartet), null);

  assert.deepEqual(await sitzung.ausfuehren(verdeckteWoerter), []);
  // The memo's lines are the core's: the memo wraps none of them again.
  assert.equal(await sitzung.ausfuehren(() => getComputedStyle(document.getElementById('M_bsp')).whiteSpace), 'pre');
});
