// The bridge between the page and the core, counted: every call of an export of the
// bridge's table (web/Bruecke.h, the module's functions that Embind registered) and every
// message the core sends to the page's receiver is one crossing between JavaScript and
// WebAssembly. A step of t, by a key, by a drag or while t plays, crosses at most twice:
// the page's call and the core's one answer.
// Needs the built site (KIVORA_SITE, default build-web/site).

import { test } from 'node:test';
import assert from 'node:assert/strict';

import { seiteOeffnen } from './browser.mjs';
import { seitenUmgebung } from './umgebung.mjs';

const umgebung = seitenUmgebung();

/**
 * Runs in the page before its scripts: the module's options (`kivoraKernOptionen`, read by
 * web/seite/kern.js) wrap each export once the core runs (the module's functions with a
 * lower-case name, as the table names them, but the glue's `run`), and `start` wraps each
 * method of the receiver it is given. The crossings are grouped into runs: a run opens
 * with the first crossing of a task and closes after the microtasks that the task and
 * theirs queue, so that a step's run holds what the page's input event, or its animation
 * frame, set going, and nothing of the next.
 */
function zaehler() {
  window.kivoraLaeufe = [];
  let offen = null;
  const schliessen = (tiefe) => queueMicrotask(() => {
    if (tiefe > 0) schliessen(tiefe - 1);
    else offen = null;
  });
  const zaehlen = (name) => {
    if (!offen) {
      offen = [];
      window.kivoraLaeufe.push(offen);
      schliessen(50);
    }
    offen.push(name);
  };
  const einwickeln = (ziel, name) => {
    const f = ziel[name];
    ziel[name] = function gezaehlt(...argumente) {
      zaehlen(name);
      return f.apply(this, argumente);
    };
  };
  globalThis.kivoraKernOptionen = {
    onRuntimeInitialized() {
      const exporte = Object.keys(this).filter((n) => /^[a-z]/.test(n) && n !== 'run' && typeof this[n] === 'function');
      window.kivoraExporte = exporte;
      for (const name of exporte) einwickeln(this, name);
      const start = this.start;
      this.start = function gezaehlterStart(empfang, ...rest) {
        for (const name of Object.keys(empfang)) einwickeln(empfang, name);
        return start.call(this, empfang, ...rest);
      };
    },
  };
}

async function oeffnen(fragment) {
  const { page, pannen } = await seiteOeffnen(umgebung.browser, `${umgebung.adresse}#${fragment}`,
    { vorher: `(${zaehler})()` });
  const exporte = await page.evaluate(() => window.kivoraExporte);
  assert.ok(exporte.includes('zeitGewaehlt') && exporte.includes('takt'), exporte.join(' '));
  assert.ok(await page.evaluate(() => window.kivoraLaeufe.length > 0), 'the crossings are counted');
  return { page, pannen };
}

/** The runs since `ab` that a step opened: the page's call of `anfang` that moved t. */
async function schritte(page, ab, anfang) {
  const laeufe = await page.evaluate((a) => window.kivoraLaeufe.slice(a), ab);
  return laeufe.filter((l) => l[0] === anfang && l.length > 1);
}

const ruhe = (page) => page.evaluate(() => new Promise((r) => setTimeout(r, 400)));

const faelle = [
  {
    name: 'by key',
    fragment: 'beispiel=3&gefaltet=e&t=1.00',
    anfang: 'zeitGewaehlt',
    async schritte(page) {
      await page.focus('aria/Zeit t[role="slider"]');
      for (const taste of ['ArrowRight', 'ArrowRight', 'PageUp', 'ArrowLeft']) {
        await page.keyboard.press(taste);
        await ruhe(page); // the announcement of each step, due at once, is part of its answer
      }
      for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight'); // a key that repeats
    },
    mindestens: 9,
  },
  {
    name: 'by key with the view of the limits, its panel following t',
    fragment: 'beispiel=3&gefaltet=e&t=2.40&grenzen=1',
    anfang: 'zeitGewaehlt',
    async schritte(page) {
      await page.focus('aria/Zeit t[role="slider"]');
      for (let i = 0; i < 8; ++i) await page.keyboard.press('ArrowRight'); // into the next case
    },
    mindestens: 8,
  },
  {
    name: 'by a drag of the thumb',
    fragment: 'beispiel=2&gefaltet=g&t=-5.00',
    anfang: 'zeitGewaehlt',
    async schritte(page) {
      const lage = await (await page.$('aria/Zeit t[role="slider"]')).boundingBox();
      const y = lage.y + lage.height / 2;
      await page.mouse.move(lage.x + 6.5, y);
      await page.mouse.down();
      for (let i = 1; i <= 10; ++i) await page.mouse.move(lage.x + 6.5 + i * (lage.width - 13) / 20, y);
      await page.mouse.up();
    },
    mindestens: 8,
  },
  {
    name: 'while t plays, to its end where it stops',
    fragment: 'beispiel=1&gefaltet=e&t=4.40',
    anfang: 'takt',
    async schritte(page) {
      await (await page.$('aria/Abspielen[role="button"]')).click();
      await page.waitForSelector('aria/Abspielen[role="button"]', { timeout: 5000 });
      await page.waitForFunction(() => document.querySelector('[aria-pressed="false"][aria-label="Abspielen"]'),
        { timeout: 5000 });
    },
    mindestens: 5,
  },
];

test('a step of t crosses between the page and the core at most twice', async (t) => {
  const zuViele = [];
  for (const fall of faelle) {
    const { page, pannen } = await oeffnen(fall.fragment);
    try {
      await ruhe(page);
      const ab = await page.evaluate(() => window.kivoraLaeufe.length);
      await fall.schritte(page);
      await ruhe(page);
      const gezaehlt = await schritte(page, ab, fall.anfang);
      const arten = [...new Set(gezaehlt.map((l) => l.join(' + ')))];
      t.diagnostic(`${fall.name}: ${gezaehlt.length} steps; ${arten.join('; ')}`);
      assert.ok(gezaehlt.length >= fall.mindestens, `${fall.name}: ${gezaehlt.length} steps`);
      zuViele.push(...gezaehlt.filter((l) => l.length > 2).map((l) => `${fall.name}: ${l.join(' + ')}`));
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
    }
  }
  assert.deepEqual(zuViele, []);
});
