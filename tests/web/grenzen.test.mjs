// The view of the limits on the page, in headless Chromium, driven by role and name: from
// the address or Ctrl+G to the panel's text at one t, the canvas against the renderer's
// picture with --limits, and the address that carries the view.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import { leinwandPixel, seiteOeffnen } from './browser.mjs';
import { ersterUnterschied, rendererBild } from './bilder.mjs';
import { RENDERER, seitenUmgebung } from './umgebung.mjs';

const umgebung = seitenUmgebung();

async function strg(page, taste) {
  await page.keyboard.down('Control');
  await page.keyboard.press(taste);
  await page.keyboard.up('Control');
}

test('from the address to the panel at one t, and Ctrl+G off and on', async () => {
  const zustand = { beispiel: 3, klappen: 'e', position: 50 };
  const { page, pannen } = await seiteOeffnen(umgebung.browser, umgebung.mitFragment('#beispiel=3&gefaltet=e&t=1.00&grenzen=1'));
  try {
    const schalter = await page.$('aria/Grenzen[role="button"]');
    assert.ok(schalter);
    assert.equal(await schalter.evaluate((b) => b.getAttribute('aria-pressed')), 'true');
    assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, { ...zustand, grenzen: true })), null);
    assert.equal(await page.$eval('#L_grenzen', (e) => e.textContent), [
      'Grenzen und Fälle: Fall 2',
      'Fall 1: t < 0 s: keine Überlappung, a(t) = 0',
      '► Fall 2: 0 s ≤ t < 2,5 s: τ von 0 bis t',
      'Fall 3: t ≥ 2,5 s: τ von t − 2,5 s bis t',
      'a(t) = ∫ g(τ)·e(t − τ) dτ, τ von 0 bis t',
      'a(t) = 15 V · (1 − e^(−t/1 s))',
    ].join('\n'));
    assert.equal(await page.$eval('#Panel2', (e) => e.hidden), true);
    assert.equal(await page.$eval('#P_grenzen', (e) => e.hidden), false);

    // Off: today's picture, the explanation again, the address without the view.
    await strg(page, 'g');
    assert.equal(await schalter.evaluate((b) => b.getAttribute('aria-pressed')), 'false');
    assert.equal(await page.$eval('#P_grenzen', (e) => e.hidden), true);
    assert.equal(await page.$eval('#Panel2', (e) => e.hidden), false);
    assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, zustand)), null);
    await page.waitForFunction(() => !location.hash.includes('grenzen=1'), { timeout: 5000 });
    await page.waitForFunction(() => document.getElementById('ansage').textContent === 'Grenzen aus.', { timeout: 5000 });

    // On again by Ctrl+G: said once with the case at t, and carried by the address.
    await strg(page, 'g');
    assert.equal(await schalter.evaluate((b) => b.getAttribute('aria-pressed')), 'true');
    await page.waitForFunction(() => location.hash.includes('grenzen=1'), { timeout: 5000 });
    await page.waitForFunction(() => document.getElementById('ansage').textContent === 'Grenzen an: Fall 2: τ von 0 bis t.',
      { timeout: 5000 });
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});
