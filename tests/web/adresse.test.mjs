// The page's state in its address, in headless Chromium: a link opens the state it names
// (the renderer's picture of the same choices), the address follows every change without
// adding history entries, parts that cannot be read are console warnings and never a
// dialog, and the restart link after quitting starts in the address's state.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { bereit, browserStarten, leinwandPixel } from './browser.mjs';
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

const warten = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

/** Opens the page at `fragment`, recording console warnings and errors from the start. */
async function oeffnen(fragment) {
  const page = await browser.newPage();
  const warnungen = [];
  const pannen = [];
  page.on('console', (m) => {
    if (m.type() === 'warn' || m.type() === 'warning') warnungen.push(m.text());
    if (m.type() === 'error') pannen.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => pannen.push(`exception: ${e.message}`));
  page.on('dialog', (d) => { pannen.push(`dialog: ${d.message()}`); d.dismiss(); });
  await page.setViewport({ width: 1018, height: 740, deviceScaleFactor: 1 });
  const url = new URL(adresse);
  url.searchParams.set('lang', 'de');
  url.hash = fragment;
  await page.goto(url.href, { waitUntil: 'load' });
  await bereit(page);
  return { page, warnungen, pannen };
}

/** What the controls show: the example field, the checked radio, the track bar. */
async function bedienelemente(page) {
  return page.evaluate(() => ({
    beispiel: document.getElementById('CB_bsp_feld').value,
    klappen: [...document.querySelectorAll('#RG_klapp input[type="radio"]')].findIndex((r) => r.checked),
    zeit: Number(document.getElementById('TB_zeit').value),
    reglerSichtbar: !document.getElementById('TB_zeit').hidden,
    dialogOffen: document.getElementById('dialog').open,
  }));
}

/** Opens the address `page` shows in a second page, whose picture must be the one shown. */
async function kopieVergleichen(page, wer = '') {
  const kopiert = await page.evaluate(() => location.href);
  const bild = await leinwandPixel(page);
  const zweite = await browser.newPage();
  try {
    await zweite.setViewport({ width: 1018, height: 740, deviceScaleFactor: 1 });
    await zweite.goto(kopiert, { waitUntil: 'load' });
    await bereit(zweite);
    // The same picture; only the outline at the edge is drawn in the pen that the redraw
    // before left, which may be the colour switch's here and the track bar's there.
    assert.equal(ersterUnterschied(await leinwandPixel(zweite), bild, { ohneRahmen: 2 }), null, `${wer} ${kopiert}`);
  } finally {
    await zweite.close();
  }
}

async function hashAbwarten(page, erwartet) {
  await page.waitForFunction((h) => location.hash === h, { timeout: 5000 }, erwartet)
    .catch(async () => assert.equal(await page.evaluate(() => location.hash), erwartet));
}

test('a link opens the state it names, with the renderer\'s picture and the controls showing it', async () => {
  const faelle = [
    { fragment: '#beispiel=3&gefaltet=e&t=2.50', zustand: { beispiel: 3, klappen: 'e', position: 125 }, klappen: 0 },
    // Example 2 sets its own time first; the link's time follows, as by hand.
    { fragment: '#t=1,00&gefaltet=g&beispiel=2&dunkel=1', zustand: { beispiel: 2, klappen: 'g', position: 50, dunkel: true }, klappen: 1 },
    { fragment: '#beispiel=1&gefaltet=g&t=-0.01', zustand: { beispiel: 1, klappen: 'g', position: -1 }, klappen: 1 },
  ];
  for (const { fragment, zustand, klappen } of faelle) {
    const { page, warnungen, pannen } = await oeffnen(fragment);
    try {
      const erwartet = await rendererBild(RENDERER, zustand);
      assert.equal(ersterUnterschied(await leinwandPixel(page), erwartet), null, fragment);
      assert.deepEqual(await bedienelemente(page), {
        beispiel: ` Nr. ${zustand.beispiel}`, klappen, zeit: zustand.position, reglerSichtbar: true, dialogOffen: false,
      }, fragment);
      assert.deepEqual(warnungen, [], fragment);
      assert.deepEqual(pannen, [], fragment);
    } finally {
      await page.close();
    }
  }
});

test('the address follows the state in one history entry', async () => {
  const { page, warnungen, pannen } = await oeffnen('');
  try {
    const eintraege = await page.evaluate(() => history.length);
    assert.equal(await page.evaluate(() => location.hash), '');
    await (await page.$('aria/Beispiele zeigen[role="button"]')).click();
    await (await page.waitForSelector('aria/Nr. 3[role="option"]', { visible: true })).click();
    await hashAbwarten(page, '#beispiel=3');
    await (await page.$('aria/das Eingangs-Signal e ( t )[role="radio"]')).click();
    await hashAbwarten(page, '#beispiel=3&gefaltet=e&t=0.00');
    // Twenty steps of the arrow key: the address ends at the last one.
    await (await page.$('aria/Zeit t[role="slider"]')).focus();
    for (let i = 0; i < 20; ++i) await page.keyboard.press('ArrowRight');
    await hashAbwarten(page, '#beispiel=3&gefaltet=e&t=0.40');
    await page.keyboard.down('Control');
    await page.keyboard.press('i');
    await page.keyboard.up('Control');
    await hashAbwarten(page, '#beispiel=3&gefaltet=e&t=0.40&dunkel=1');
    assert.equal(await page.evaluate(() => history.length), eintraege, 'no history entry per step');
    // The address copied now opens what is shown.
    await kopieVergleichen(page);
    assert.deepEqual(warnungen, []);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('parts that cannot be read are passed over with one console warning, never a dialog', async () => {
  const { page, warnungen, pannen } = await oeffnen('#beispiel=9&gefaltet=e&t=abc&foo&t=%');
  try {
    await warten(300);
    assert.equal(warnungen.length, 1, warnungen.join('\n'));
    for (const teil of ['beispiel=9', 't=abc', 'foo', 't=%']) {
      assert.ok(warnungen[0].includes(`"${teil}"`), `${teil} in ${warnungen[0]}`);
    }
    const gezeigt = await bedienelemente(page);
    assert.equal(gezeigt.dialogOffen, false);
    assert.equal(gezeigt.klappen, 0, 'the readable part is taken');
    assert.equal(gezeigt.zeit, 0);
    assert.deepEqual(pannen, []);
    // The address now says what is shown, without the parts passed over.
    await hashAbwarten(page, '#gefaltet=e&t=0.00');
  } finally {
    await page.close();
  }
});

test('escapes that decode to no UTF-8 are passed over with the warning; the fields keep their own text', async () => {
  const { page, warnungen, pannen } = await oeffnen('#beispiel=4&e=rect%E2%8&g=%C3%28&gefaltet=g');
  try {
    await warten(300);
    assert.equal(warnungen.length, 1, warnungen.join('\n'));
    for (const teil of ['e=rect%E2%8', 'g=%C3%28']) assert.ok(warnungen[0].includes(`"${teil}"`), `${teil} in ${warnungen[0]}`);
    const felder = await page.evaluate(() => ['E_e', 'E_g', 'L_fehler_e', 'L_fehler_g']
      .map((id) => document.getElementById(id)[id.startsWith('E') ? 'value' : 'textContent']));
    assert.deepEqual(felder, ['5 * eps(t) * eps(2.5 - t)', '3 * exp(-t) * eps(t)', '', ''], 'the start formulas, no error');
    // One edit writes the address back: only the field's own characters, escaped.
    await page.focus('#E_e');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await hashAbwarten(page, '#beispiel=4&e=5%20%2A%20eps%28t%29%20%2A%20eps%282.5%20-%20t%29&g=3%20%2A%20exp%28-t%29%20%2A%20eps%28t%29&gefaltet=g&t=0.00');
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('after refused edits of the own signals the copied address opens the picture shown', async () => {
  const { page, warnungen, pannen } = await oeffnen('#beispiel=4&gefaltet=g&t=1.50');
  try {
    const tippen = async (id, text) => {
      await page.focus(`#${id}`);
      await page.keyboard.down('Control');
      await page.keyboard.press('a');
      await page.keyboard.up('Control');
      await page.keyboard.type(text);
    };
    await tippen('E_e', '2*rect(t-1)');
    await tippen('E_g', 'tri(t)');
    const gezeigt = '#beispiel=4&e=2%2Arect%28t-1%29&g=tri%28t%29&gefaltet=g&t=1.50';
    await hashAbwarten(page, gezeigt);
    // g refused, then e too: the picture stays the last good pair's, and so does the address.
    for (const [id, wer] of [['E_g', 'g refused'], ['E_e', 'both refused']]) {
      await page.focus(`#${id}`);
      await page.keyboard.press('End');
      await page.keyboard.press('Backspace');
      await page.waitForFunction((z) => document.getElementById(z).textContent !== '', {}, `L_fehler_${id.at(-1)}`);
      await warten(300); // the address settles
      assert.equal(await page.evaluate(() => location.hash), gezeigt, wer);
      await kopieVergleichen(page, wer);
    }
    // (Chromium warns of the test's repeated canvas readbacks; the page itself warns of nothing.)
    assert.deepEqual(warnungen.filter((w) => !w.startsWith('Canvas2D:')), []);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('a long junk address gives one warning that says what was ignored', async () => {
  const junk = `#${'zz=1&'.repeat(1000)}`;
  const { page, warnungen, pannen } = await oeffnen(junk);
  try {
    await warten(300);
    assert.equal(warnungen.length, 1, `${warnungen.length} warnings`);
    assert.match(warnungen[0], /800 Teile übergangen: "zz=1" .*und 795 weitere.*Nach 4000 Zeichen nicht gelesen: 1000 Zeichen/);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('a change of only the address\'s # part, Back and Forward, open the state the address names', async () => {
  const { page, pannen } = await oeffnen('#beispiel=3&gefaltet=e&t=2.50');
  try {
    const folgen = async (tun, fragment, zustand, beispiel) => {
      await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), tun()]);
      await bereit(page);
      assert.equal(await page.evaluate(() => location.hash), fragment);
      assert.equal((await bedienelemente(page)).beispiel, beispiel, fragment);
      assert.equal(ersterUnterschied(await leinwandPixel(page), await rendererBild(RENDERER, zustand)), null, fragment);
    };
    // As the address bar or a slide's link in the same tab changes it: a history entry.
    await folgen(() => page.evaluate(() => { location.hash = '#beispiel=2&t=-2.00'; }), '#beispiel=2&t=-2.00',
      { beispiel: 2, klappen: 'none', position: -100 }, ' Nr. 2');
    await folgen(() => page.goBack(), '#beispiel=3&gefaltet=e&t=2.50', { beispiel: 3, klappen: 'e', position: 125 }, ' Nr. 3');
    await folgen(() => page.goForward(), '#beispiel=2&t=-2.00', { beispiel: 2, klappen: 'none', position: -100 }, ' Nr. 2');
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('for every path of a user, the copied address opens the picture shown', async () => {
  const strg = async (page, taste) => {
    await page.keyboard.down('Control');
    await page.keyboard.press(taste);
    await page.keyboard.up('Control');
  };
  const tippen = async (page, text) => {
    await (await page.$('aria/Beispiel[role="combobox"]')).focus();
    await page.keyboard.type(text);
  };
  const beispiel = async (page, nr) => {
    await (await page.$('aria/Beispiele zeigen[role="button"]')).click();
    await (await page.waitForSelector(`aria/Nr. ${nr}[role="option"]`, { visible: true })).click();
  };
  const faelle = [
    { name: 'a text that names no example', weg: (p) => tippen(p, 'x'), adresse: '#beispiel=0' },
    // Switched to dark and back: the switch's light colours, not start-up's.
    { name: 'Ctrl+I twice', weg: async (p) => { await strg(p, 'i'); await strg(p, 'i'); }, adresse: '#dunkel=0' },
    { name: 'Ctrl+I once', weg: (p) => strg(p, 'i'), adresse: '#dunkel=1' },
    { name: 'example 2, then a text that names none', weg: async (p) => { await beispiel(p, 2); await tippen(p, 'x'); } },
    { name: 'e folded without an example, dark', weg: async (p) => {
      await (await p.$('aria/das Eingangs-Signal e ( t )[role="radio"]')).click();
      await strg(p, 'i');
    } },
  ];
  for (const f of faelle) {
    const { page, warnungen, pannen } = await oeffnen('');
    try {
      await f.weg(page);
      await warten(300); // the address settles
      if (f.adresse) assert.equal(await page.evaluate(() => location.hash), f.adresse, f.name);
      await kopieVergleichen(page, f.name);
      assert.deepEqual(warnungen, [], f.name);
      assert.deepEqual(pannen, [], f.name);
    } finally {
      await page.close();
    }
  }
});

test('after quitting, the link starts the program again in the address\'s state', async () => {
  const { page, pannen } = await oeffnen('#beispiel=2&gefaltet=g&t=1.00');
  try {
    const regler = await page.$('aria/Zeit t[role="slider"]');
    await regler.evaluate((r) => {
      r.value = '75';
      r.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await (await page.$('aria/Programm beenden[role="button"]')).click();
    await page.waitForSelector('#beendet:not([hidden])');
    assert.equal(await page.evaluate(() => location.hash), '#beispiel=2&gefaltet=g&t=1.50');
    const verweis = await page.$('aria/KIVORA_2 neu starten[role="link"]');
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), verweis.click()]);
    await bereit(page);
    const erwartet = await rendererBild(RENDERER, { beispiel: 2, klappen: 'g', position: 75 });
    assert.equal(ersterUnterschied(await leinwandPixel(page), erwartet), null);
    assert.equal((await bedienelemente(page)).zeit, 75);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});
