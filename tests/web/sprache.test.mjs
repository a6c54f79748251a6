// The page in English, in headless Chromium, driven by role and name: `sprache=en` in the
// address, the switch "DE | EN" that keeps what the window shows, the language the browser
// remembers, and an unknown language. Each test has a browser context of its own, so that
// no language is remembered from another.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import { bereit, leinwandPixel } from './browser.mjs';
import { ersterUnterschied, rendererBild } from './bilder.mjs';
import { RENDERER, seitenUmgebung } from './umgebung.mjs';

const umgebung = seitenUmgebung();

/** A page in a fresh browser context at 1018 × 740, German number format (`?lang=de`);
 * collects errors and console warnings. */
async function oeffnen(kontext, fragment) {
  const page = await kontext.newPage();
  const pannen = [];
  const warnungen = [];
  page.on('console', (m) => {
    if (m.type() === 'error') pannen.push(`console: ${m.text()}`);
    if (m.type() === 'warn' || m.type() === 'warning') warnungen.push(m.text());
  });
  page.on('pageerror', (e) => pannen.push(`exception: ${e.message}`));
  await page.setViewport({ width: 1018, height: 740 });
  const url = new URL(umgebung.adresse);
  url.searchParams.set('lang', 'de');
  url.hash = fragment;
  await page.goto(url.href, { waitUntil: 'load' });
  await bereit(page);
  return { page, pannen, warnungen };
}

async function sprachschalter(page, name) {
  const knopf = await page.$(`aria/${name}[role="button"]`);
  assert.ok(knopf, `no button "${name}"`);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), knopf.click()]);
  await bereit(page);
}

test('sprache=en: the page in English, its picture the renderer\'s English one, remembered', async () => {
  const kontext = await umgebung.browser.createBrowserContext();
  try {
    const { page, pannen } = await oeffnen(kontext, '#beispiel=3&gefaltet=e&t=2.50&sprache=en');
    assert.equal(await page.$eval('html', (h) => h.lang), 'en');
    for (const [name, rolle] of [['Example', 'combobox'], ['Time t', 'slider'], ['Prediction', 'button'], ['Limits', 'button']])
      assert.ok(await page.$(`aria/${name}[role="${rolle}"]`), `${rolle} "${name}"`);
    // English writes the decimal point, whatever the browser's number format.
    const zustand = { beispiel: 3, klappen: 'e', position: 125, textsprache: 'en' };
    assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, zustand)), null);
    assert.equal(await page.evaluate(() => localStorage.getItem('kivora2.sprache')), 'en');
    // Remembered: a link without the language opens English in this browser.
    await page.goto(new URL('#beispiel=1', umgebung.adresse).href, { waitUntil: 'load' });
    await page.reload({ waitUntil: 'load' });
    await bereit(page);
    assert.equal(await page.$eval('html', (h) => h.lang), 'en');
    assert.ok(await page.$('aria/Example[role="combobox"]'));
    assert.deepEqual(pannen, []);
  } finally {
    await kontext.close();
  }
});

test('the switch DE | EN keeps the example, folding, t, colours, modes and the prediction\'s numbers', async () => {
  const kontext = await umgebung.browser.createBrowserContext();
  try {
    const { page, pannen } = await oeffnen(kontext, '#beispiel=3&gefaltet=e&t=2.50&dunkel=1&vorhersage=1');
    assert.equal(await page.$eval('html', (h) => h.lang), 'de');
    await (await page.$('aria/Beginn[role="textbox"]')).type('2,5');
    // After the example box in the focus order.
    await page.focus('#CB_bsp input');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'B_sprache');

    await sprachschalter(page, 'DE | EN: Deutsch, auf Englisch umschalten');
    assert.equal(await page.$eval('html', (h) => h.lang), 'en');
    assert.match(await page.evaluate(() => location.hash), /^#beispiel=3&gefaltet=e&t=2\.50&dunkel=1&vorhersage=1&sprache=en$/);
    assert.equal(await page.$eval('aria/Start[role="textbox"]', (f) => f.value), '2,5');
    assert.equal(await page.$eval('aria/Prediction[role="button"]', (b) => b.getAttribute('aria-pressed')), 'true');
    const zustand = { beispiel: 3, klappen: 'e', position: 125, dunkel: true, vorhersage: true, textsprache: 'en' };
    assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, zustand)), null);

    await sprachschalter(page, 'DE | EN: English, switch to German');
    assert.equal(await page.$eval('html', (h) => h.lang), 'de');
    assert.match(await page.evaluate(() => location.hash), /^#beispiel=3&gefaltet=e&t=2\.50&dunkel=1&vorhersage=1$/);
    assert.equal(await page.$eval('aria/Beginn[role="textbox"]', (f) => f.value), '2,5');
    assert.equal(await page.evaluate(() => localStorage.getItem('kivora2.sprache')), 'de');
    assert.deepEqual(pannen, []);
  } finally {
    await kontext.close();
  }
});

test('an unknown language: German, and one console warning that names it', async () => {
  const kontext = await umgebung.browser.createBrowserContext();
  try {
    const { page, pannen, warnungen } = await oeffnen(kontext, '#beispiel=1&sprache=fr');
    assert.equal(await page.$eval('html', (h) => h.lang), 'de');
    assert.ok(await page.$('aria/Beispiel[role="combobox"]'));
    assert.equal(warnungen.length, 1, warnungen.join('\n'));
    assert.match(warnungen[0], /"sprache=fr"/);
    assert.deepEqual(pannen, []);
  } finally {
    await kontext.close();
  }
});
