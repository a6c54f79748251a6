// The page in headless Firefox (Debian's firefox-esr, driven over WebDriver BiDi), the
// second engine beside Chromium: the canvas holds the renderer's picture, reached by a
// user's path and by the address; the track bar follows keys and the mouse; and it shows
// its groove, its fill up to the thumb and its thumb where Chromium shows them. One Firefox
// serves every case. Touch emulation exists only in Chromium, so the touch tests stay there.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserStarten, firefoxStarten, leinwandPixel, seiteOeffnen } from './browser.mjs';
import { zustandHerstellen } from './bedienen.mjs';
import { ersterUnterschied, rendererBild } from './bilder.mjs';
import { dienen } from './server.mjs';

const oben = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.KIVORA_SITE || path.join(oben, 'build-web/site');
const RENDERER = process.env.KIVORA_RENDER || path.join(oben, 'build/kivora2-render');

let firefox;
let server;
let adresse;

before(async () => {
  ({ server, adresse } = await dienen(SITE));
  firefox = await firefoxStarten();
});

after(async () => {
  await firefox?.close();
  server?.close();
});

const warten = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

async function keinePannen(pannen) {
  await warten(50);
  assert.deepEqual(pannen, [], 'no console error, no failed request');
}

test('the canvas holds the renderer\'s picture, reached by a user\'s path and by the address', async () => {
  const faelle = [
    { weg: { beispiel: 3, klappen: 'e', position: 125 } },
    { weg: { beispiel: 2, klappen: 'g', position: -77, dunkel: true }, faktor: 2 },
    { fragment: '#beispiel=1&gefaltet=g&t=5.00', zustand: { beispiel: 1, klappen: 'g', position: 250 } },
    { fragment: '#beispiel=4&e=2%2Arect%28t-1%29&g=tri%28t%29&gefaltet=g&t=1.50',
      zustand: { beispiel: 4, klappen: 'g', position: 75, e: '2*rect(t-1)', g: 'tri(t)' } },
    { fragment: '#beispiel=3&gefaltet=e&t=2.50&vorhersage=1',
      zustand: { beispiel: 3, klappen: 'e', position: 125, vorhersage: true } },
  ];
  for (const { weg, fragment = '', zustand = weg, faktor = 1 } of faelle) {
    const wer = JSON.stringify({ ...zustand, faktor });
    const { page, pannen } = await seiteOeffnen(firefox, adresse + fragment, { faktor });
    try {
      if (weg) await zustandHerstellen(page, weg);
      const erwartet = await rendererBild(RENDERER, { ...zustand, faktor });
      assert.equal(ersterUnterschied(await leinwandPixel(page), erwartet), null, wer);
      await keinePannen(pannen);
    } finally {
      await page.close();
    }
  }
});

test('the track bar follows the arrow keys, the page keys, Home, End, a click beside the thumb and a drag', async () => {
  const { page, pannen } = await seiteOeffnen(firefox, `${adresse}#beispiel=2&gefaltet=g`);
  try {
    const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
    const wert = () => regler.evaluate((r) => Number(r.value));
    assert.equal(await wert(), -100, 'example 2 starts at t = −2 s');
    await regler.focus();
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('PageUp');
    assert.equal(await wert(), -94);
    assert.equal(await regler.evaluate((r) => r.getAttribute('aria-valuetext')), 't = -1,88 s');
    // A click beside the thumb moves it by a page step toward the pointer.
    const lage = await regler.boundingBox();
    await page.mouse.click(lage.x + lage.width - 4, lage.y + lage.height / 2);
    assert.equal(await wert(), -92);
    await page.mouse.click(lage.x + 4, lage.y + lage.height / 2);
    assert.equal(await wert(), -94);
    await page.keyboard.press('End');
    assert.equal(await wert(), 250);
    await page.keyboard.press('Home');
    assert.equal(await wert(), -250);
    // The thumb dragged from the left end to the middle of the groove: t near 0.
    const daumen = 13;
    await page.mouse.move(lage.x + daumen / 2, lage.y + lage.height / 2);
    await page.mouse.down();
    for (let i = 1; i <= 10; ++i) await page.mouse.move(lage.x + daumen / 2 + i * (lage.width - daumen) / 20, lage.y + lage.height / 2);
    await page.mouse.up();
    const gezogen = await wert();
    assert.ok(Math.abs(gezogen) <= 2, `dragged to ${gezogen}`);
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 2, klappen: 'g', position: gezogen })), null);
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

/**
 * The track bar's middle row as the screen shows it: where the fill (blue), the thumb
 * (near white) and the rest of the groove (grey) lie, in CSS px from its left edge, and
 * where the thumb's centre must be for its value.
 */
async function reglerZeile(page) {
  const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
  await regler.evaluate((r) => r.scrollIntoView({ block: 'center' }));
  await warten(100);
  const png = await regler.screenshot({ encoding: 'base64' });
  return page.evaluate(async (daten) => {
    const r = document.getElementById('TB_zeit');
    const bild = new Image();
    bild.src = `data:image/png;base64,${daten}`;
    await bild.decode();
    const leinwand = new OffscreenCanvas(bild.width, bild.height);
    const ctx = leinwand.getContext('2d');
    ctx.drawImage(bild, 0, 0);
    const zeile = ctx.getImageData(0, Math.floor(bild.height / 2), bild.width, 1).data;
    const nahe = (i, [r0, g0, b0], d) => Math.abs(zeile[i] - r0) <= d && Math.abs(zeile[i + 1] - g0) <= d && Math.abs(zeile[i + 2] - b0) <= d;
    const lauf = { fuellung: [], daumen: [], rille: [] };
    for (let x = 0; x < bild.width; ++x) {
      if (nahe(4 * x, [0x45, 0xa3, 0xe0], 40)) lauf.fuellung.push(x);
      else if (nahe(4 * x, [0xd9, 0xd9, 0xd9], 12)) lauf.rille.push(x);
      else if (nahe(4 * x, [0xfa, 0xfa, 0xfa], 8)) lauf.daumen.push(x);
    }
    const spanne = (xs) => (xs.length ? { von: xs[0], bis: xs.at(-1), anzahl: xs.length } : null);
    const daumen = parseFloat(getComputedStyle(r).getPropertyValue('--daumen'));
    const anteil = (Number(r.value) - Number(r.min)) / (Number(r.max) - Number(r.min));
    return {
      breite: bild.width,
      mitte: daumen / 2 + anteil * (r.clientWidth - daumen),
      fuellung: spanne(lauf.fuellung), daumen: spanne(lauf.daumen), rille: spanne(lauf.rille),
    };
  }, png);
}

test('the track bar shows its groove, its fill up to the thumb and its thumb, in Firefox as in Chromium', async () => {
  const chromium = await browserStarten();
  try {
    // The window's arrangement and the compact one (a small window, a mouse).
    for (const [breite, hoehe] of [[1018, 740], [600, 500]]) {
      const zeilen = {};
      for (const [name, browser] of [['Chromium', chromium], ['Firefox', firefox]]) {
        const { page, pannen } = await seiteOeffnen(browser, `${adresse}#beispiel=3&gefaltet=e&t=2.50`, { breite, hoehe });
        try {
          const z = await reglerZeile(page);
          const wer = `${name} at ${breite} × ${hoehe}: ${JSON.stringify(z)}`;
          assert.ok(z.fuellung && z.daumen && z.rille, wer);
          // Fill from the left end to the thumb, the thumb at its value's place, the grey groove
          // from there to the right end.
          assert.ok(z.fuellung.von <= 3 && z.fuellung.anzahl >= 0.95 * (z.fuellung.bis - z.fuellung.von + 1), wer);
          assert.ok(z.fuellung.bis < z.daumen.von + 2 && z.daumen.bis < z.rille.von + 2, wer);
          assert.ok(Math.abs((z.daumen.von + z.daumen.bis + 1) / 2 - z.mitte) <= 2, wer);
          assert.ok(z.rille.bis >= z.breite - 4 && z.rille.anzahl >= 0.95 * (z.rille.bis - z.rille.von + 1), wer);
          zeilen[name] = z;
          await keinePannen(pannen);
        } finally {
          await page.close();
        }
      }
      // Both engines draw the same runs, give or take the edges' smoothing: measured from
      // the thumb's centre and from the ends (a page scroll bar may narrow the track bar).
      const masse = (z) => ({
        'fill from the left end': z.fuellung.von,
        'fill to the thumb': z.fuellung.bis - z.mitte,
        'the thumb\'s left edge': z.daumen.von - z.mitte,
        'the thumb\'s right edge': z.daumen.bis - z.mitte,
        'the grey groove from the thumb': z.rille.von - z.mitte,
        'the grey groove to the right end': z.breite - z.rille.bis,
      });
      const [f, c] = [masse(zeilen.Firefox), masse(zeilen.Chromium)];
      for (const mass of Object.keys(f)) {
        assert.ok(Math.abs(f[mass] - c[mass]) <= 2, `${mass} at ${breite} × ${hoehe}: Firefox ${f[mass]}, Chromium ${c[mass]}`);
      }
    }
  } finally {
    await chromium.close();
  }
});
