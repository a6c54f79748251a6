// Predict, then check on the page, in headless Chromium, driven by role and name as a
// keyboard and screen-reader user drives it: from the address or the toggle to the verdict
// in its live region, the canvas against the renderer's picture, and the form in the
// compact arrangement (16 px text, 44 px targets).

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserStarten, leinwandPixel, seiteOeffnen } from './browser.mjs';
import { ersterUnterschied, rendererBild } from './bilder.mjs';
import { dienen } from './server.mjs';

const oben = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.KIVORA_SITE || path.join(oben, 'build-web/site');
const RENDERER = process.env.KIVORA_RENDER || path.join(oben, 'build/kivora2-render');

let browser;
let server;
let adresse;

before(async () => {
  ({ server, adresse } = await dienen(SITE));
  browser = await browserStarten();
});

after(async () => {
  await browser?.close();
  server?.close();
});

function mitFragment(fragment) {
  const url = new URL(adresse);
  url.hash = fragment;
  return url.href;
}

/** The colour of one logical pixel of the canvas, "#rrggbb". */
async function farbeBei(page, x, y) {
  return page.evaluate((px, py) => {
    const c = document.getElementById('bild');
    const k = c.width / 630;
    const [r, g, b] = c.getContext('2d').getImageData(Math.floor(px * k), Math.floor(py * k), 1, 1).data;
    return `#${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
  }, x, y);
}

test('from the address to the verdict, by role and name', async () => {
  const zustand = { beispiel: 3, klappen: 'e', position: 125 };
  const { page, pannen } = await seiteOeffnen(browser, mitFragment('#beispiel=3&gefaltet=e&t=2.50&vorhersage=1'));
  try {
    // The address turned the mode on: the renderer's picture with --predict, no curve.
    assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, { ...zustand, vorhersage: true })), null);
    const schalter = await page.$('aria/Vorhersage[role="button"]');
    assert.equal(await schalter.evaluate((b) => b.getAttribute('aria-pressed')), 'true');
    assert.equal(await page.$('aria/Text zum Beispiel'), null); // covered, and out of the focus order

    const eingaben = [['Beginn', '0'], ['Extremwert', 'zwölf'], ['Zeitpunkt des Extremwerts', '2,5'], ['Ende', '1.1']];
    for (const [name, text] of eingaben) {
      const feld = await page.$(`aria/${name}[role="textbox"]`);
      assert.ok(feld, name);
      await feld.focus();
      await page.keyboard.type(text);
    }
    // The field that holds no number says so under itself and in its description, after
    // what it asks; the announcement tells the field and its error.
    const extremwert = await page.$('aria/Extremwert[role="textbox"]');
    assert.equal(await extremwert.evaluate((f) => f.getAttribute('aria-invalid')), 'true');
    assert.match(await extremwert.evaluate((f) => f.getAttribute('aria-description')), /^der Wert von a\(t\) mit dem größten Betrag.*\. Keine Zahl/);
    await page.waitForFunction(() => document.getElementById('ansage').textContent.includes('Extremwert: Keine Zahl'),
      { timeout: 5000 });

    // Enter in a field checks: the verdict under the form, the curve over the whole axis
    // (a(4 s) = 3.07 V lies at row 653 of column 500).
    assert.notEqual(await farbeBei(page, 500, 653), '#800080');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('L_urteil').textContent !== '', { timeout: 5000 });
    const urteil = await page.$eval('#L_urteil', (e) => e.textContent);
    assert.match(urteil, /^Vorhersage geprüft: 3 von 4 richtig\./);
    assert.match(urteil, /Extremwert: keine gültige Eingabe, richtig wäre 13,77 V bei t = 2,50 s\./);
    // The whole verdict is announced once, its lines as sentences; it stands in no live
    // region of its own.
    await page.waitForFunction((u) => document.getElementById('ansage').textContent === u.replaceAll('\n', ' '),
      { timeout: 5000 }, urteil);
    assert.equal(await page.$eval('#L_urteil', (e) => e.getAttribute('aria-live') ?? e.getAttribute('role')), null);
    assert.equal(await farbeBei(page, 500, 653), '#800080');
    assert.equal(await farbeBei(page, 550, 670), '#ff0000'); // the student's end, 1.1 V, crossed
    // The address carries the mode and never the student's numbers.
    await page.waitForFunction(() => location.hash.includes('vorhersage=1'), { timeout: 5000 });
    assert.doesNotMatch(await page.evaluate(() => location.hash), /zw|1\.1|2,5/);

    // Ctrl+P turns it off: today's picture.
    await page.keyboard.down('Control');
    await page.keyboard.press('p');
    await page.keyboard.up('Control');
    assert.equal(await schalter.evaluate((b) => b.getAttribute('aria-pressed')), 'false');
    assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, zustand)), null);
    assert.equal(await page.$('aria/Extremwert[role="textbox"]'), null);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('another example keeps the mode and empties the form', async () => {
  const { page, pannen } = await seiteOeffnen(browser, mitFragment('#beispiel=1&gefaltet=g&t=1.00'));
  try {
    await (await page.$('aria/Vorhersage[role="button"]')).click();
    const ende = await page.$('aria/Ende[role="textbox"]');
    await ende.type('5');
    await (await page.$('aria/Prüfen[role="button"]')).click();
    await page.waitForFunction(() => document.getElementById('L_urteil').textContent.includes('Ende 5,00 V: richtig'));
    await (await page.$('aria/das Eingangs-Signal e ( t )[role="radio"]')).click();
    assert.equal(await page.$eval('#E_ende', (f) => f.value), '');
    assert.equal(await page.$eval('#L_urteil', (e) => e.textContent), '');
    assert.equal(await page.$eval('#B_vorhersage', (b) => b.getAttribute('aria-pressed')), 'true');
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 1, klappen: 'e', position: 50, vorhersage: true })), null);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('the compact form: 16 px text and 44 px targets', async () => {
  const { page, pannen } = await seiteOeffnen(browser, mitFragment('#beispiel=2&gefaltet=e&vorhersage=1'),
    { breite: 390, hoehe: 844, faktor: 3, mobil: true });
  try {
    const masse = await page.evaluate(() => ['B_vorhersage', 'E_beginn', 'E_extremwert', 'E_zeitpunkt', 'E_ende', 'B_pruefen']
      .map((id) => {
        const el = document.getElementById(id);
        const r = el.getBoundingClientRect();
        return { id, hoehe: r.height, breite: r.width, rechts: r.right, schrift: getComputedStyle(el).fontSize };
      }));
    for (const m of masse) {
      assert.ok(m.hoehe >= 44 && m.breite >= 44, `${m.id} ${m.breite} × ${m.hoehe}`);
      assert.equal(m.schrift, '16px', m.id);
      assert.ok(m.rechts <= 390, `${m.id} ends at ${m.rechts}`);
    }
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});
