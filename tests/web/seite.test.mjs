// The page in headless Chromium, driven as a user drives it: elements are found by role
// and accessible name. The canvas must hold exactly the renderer's picture of the same
// state. Needs the built site (KIVORA_SITE, default build-web/site) and the renderer
// (KIVORA_RENDER, default build/kivora2-render).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserStarten, leinwandPixel, seiteOeffnen } from './browser.mjs';
import { beispielWaehlen, faltungWaehlen, GEFALTET, strg, zeitSetzen, zustandHerstellen } from './bedienen.mjs';
import { bmpLesen, ersterUnterschied, rendererBild } from './bilder.mjs';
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

// --- what a user does -------------------------------------------------------------------

/** Waits until the canvas's name, which follows at the announcements' pace, tells `text`. */
async function bildNameAbwarten(page, text) {
  await page.waitForFunction((t) => document.getElementById('bild').getAttribute('aria-label')?.includes(t),
    { timeout: 2000 }, text);
}

async function bildName(page) {
  const knoten = (await page.accessibility.snapshot()).children ?? [];
  const suchen = (liste) => {
    for (const k of liste) {
      if (k.role === 'image' || k.role === 'img') return k.name;
      const tiefer = suchen(k.children ?? []);
      if (tiefer !== undefined) return tiefer;
    }
    return undefined;
  };
  return suchen(knoten);
}

function knotenSuchen(baum, passt) {
  if (passt(baum)) return baum;
  for (const k of baum.children ?? []) {
    const treffer = knotenSuchen(k, passt);
    if (treffer) return treffer;
  }
  return null;
}

const warten = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

async function keinePannen(pannen) {
  await warten(50);
  assert.deepEqual(pannen, [], 'no console error, no failed request');
}

// --- the picture equals the renderer's ----------------------------------------------------

// Each state is reached on a fresh page by the renderer's sequence: the colour switch,
// the example, the folded signal, the track bar. The sequence matters: a redraw starts
// with the pen that the previous one left, which draws the background's outline.
const ZUSTAENDE = [
  ...[1, 2, 3, 0].map((b) => ({ beispiel: b, klappen: 'none', position: b === 2 ? -100 : 0 })),
  ...[[1, 'e', -250], [1, 'e', 125], [1, 'e', 250], [2, 'e', -100], [2, 'e', 37], [2, 'e', 250],
    [3, 'e', -101], [3, 'e', 125], [3, 'e', 250], [3, 'g', -250], [3, 'g', 60], [3, 'g', 249],
    [2, 'g', -180], [2, 'g', 0], [2, 'g', 200], [1, 'g', -3], [1, 'g', 250], [0, 'g', 100], [0, 'e', -50],
  ].map(([beispiel, klappen, position]) => ({ beispiel, klappen, position })),
  ...[[3, 'none', 0], [1, 'e', -150], [1, 'e', 50], [2, 'e', 125], [3, 'e', 175], [1, 'g', 250], [2, 'g', -40], [3, 'g', 125]]
    .map(([beispiel, klappen, position]) => ({ beispiel, klappen, position, dunkel: true })),
  { beispiel: 3, klappen: 'e', position: 125, faktor: 2 },
  { beispiel: 2, klappen: 'g', position: -77, faktor: 2, dunkel: true },
];

describe('the canvas holds the renderer\'s picture', () => {
  for (const faktor of [1, 2]) {
    for (const dunkel of [false, true]) {
      const zustaende = ZUSTAENDE.filter((z) => (z.faktor ?? 1) === faktor && !!z.dunkel === dunkel);
      test(`${dunkel ? 'dark' : 'light'} colours, device pixel ratio ${faktor}: ${zustaende.length} states`, async () => {
        for (const zustand of zustaende) {
          const { page, pannen } = await seiteOeffnen(browser, adresse, { faktor });
          try {
            await zustandHerstellen(page, zustand);
            const erwartet = await rendererBild(RENDERER, { ...zustand, faktor });
            assert.equal(ersterUnterschied(await leinwandPixel(page), erwartet), null, JSON.stringify(zustand));
            await keinePannen(pannen);
          } finally {
            await page.close();
          }
        }
      });
    }
  }
});

// --- a user's path -------------------------------------------------------------------------

test('a run of steps copies only what changed, and the canvas holds the renderer\'s picture at ratio 3', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse, { faktor: 3 });
  try {
    await beispielWaehlen(page, 3);
    await faltungWaehlen(page, 'e');
    const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
    await regler.focus();
    await page.keyboard.press('Home');
    for (let i = 0; i < 30; ++i) await page.keyboard.press('ArrowRight');
    await page.keyboard.press('PageUp');
    assert.equal(await regler.evaluate((r) => r.value), '-218');
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 3, klappen: 'e', position: -218, faktor: 3 })), null);
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});


test('a user chooses example 2, folds g and moves t with the arrow keys', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    // Start: focus on the button, an empty drawing area, no track bar.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'B_beenden');
    // Only the background: white inside the outline that the first display draws at x = 0, y = 0.
    const leer = await leinwandPixel(page);
    const innen = [];
    for (let y = 1; y < leer.hoehe; ++y) innen.push(leer.rgba.subarray((y * leer.breite + 1) * 4, (y + 1) * leer.breite * 4));
    assert.ok(innen.every((zeile) => zeile.every((v) => v === 255)), 'the drawing area shows only the white background');
    assert.equal(await page.$('aria/Zeit t[role="slider"]'), null, 'the track bar is hidden');

    await beispielWaehlen(page, 2);
    const combobox = await page.$('aria/Beispiel[role="combobox"]');
    assert.equal(await combobox.evaluate((f) => f.value), ' Nr. 2');
    const memo = await page.$('#M_bsp');
    assert.match(await memo.evaluate((m) => m.value), /^Text zum Beispiel Nr\. 2:\n\nAm Eingang liegt eine bipolare/);
    assert.equal(await memo.evaluate((m) => m.readOnly), true);

    await faltungWaehlen(page, 'g');
    const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
    assert.equal(await regler.evaluate((r) => r.value), '-100', 'example 2 starts at t = −2 s');
    await regler.focus();
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('PageUp'); // a page step is 2
    assert.equal(await regler.evaluate((r) => r.value), '-94');
    assert.equal(await regler.evaluate((r) => r.getAttribute('aria-valuetext')), 't = -1,88 s');

    const erwartet = await rendererBild(RENDERER, { beispiel: 2, klappen: 'g', position: -94 });
    assert.ok(erwartet.ergebnis.startsWith('a(t = -1,88s ) = '), erwartet.ergebnis);
    await bildNameAbwarten(page, erwartet.ergebnis);
    assert.ok((await bildName(page)).includes(erwartet.ergebnis), `the canvas's name tells "${erwartet.ergebnis}"`);
    assert.equal(ersterUnterschied(await leinwandPixel(page), erwartet), null);

    // A click beside the thumb moves it by a page step toward the pointer.
    const lage = await regler.boundingBox();
    await page.mouse.click(lage.x + lage.width - 4, lage.y + lage.height / 2);
    assert.equal(await regler.evaluate((r) => r.value), '-92');
    await page.mouse.click(lage.x + 4, lage.y + lage.height / 2);
    assert.equal(await regler.evaluate((r) => r.value), '-94');

    await page.keyboard.press('Home');
    assert.equal(await regler.evaluate((r) => r.value), '-250');
    await page.keyboard.press('End');
    assert.equal(await regler.evaluate((r) => r.value), '250');
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 2, klappen: 'g', position: 250 })), null);
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

test('the example box by keyboard; typing completes a prefix, a text naming no example gives 0', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    // Tab leads from the button to the box; Down opens its list, Enter picks.
    await page.keyboard.press('Tab');
    const feld = await page.$('aria/Beispiel[role="combobox"]');
    assert.equal(await feld.evaluate((f) => f === document.activeElement), true);
    await page.keyboard.press('ArrowDown');
    assert.equal(await feld.evaluate((f) => f.getAttribute('aria-expanded')), 'true');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.deepEqual(await feld.evaluate((f) => [f.value, f.getAttribute('aria-expanded')]), [' Nr. 3', 'false']);
    assert.match(await page.$eval('#M_bsp', (m) => m.value), /^Text zum Beispiel Nr\. 3:/);

    await strg(page, 'a');
    await page.keyboard.press('Backspace');
    assert.equal(await feld.evaluate((f) => f.value), '');
    assert.equal(await page.$eval('#M_bsp', (m) => m.value), '', 'an empty field names no example');
    await page.keyboard.type(' n');
    // " n" completes to " Nr. 1", the completed part selected.
    assert.deepEqual(await feld.evaluate((f) => [f.value, f.selectionStart, f.selectionEnd]), [' Nr. 1', 2, 6]);
    assert.match(await page.$eval('#M_bsp', (m) => m.value), /^Text zum Beispiel Nr\. 1:/);

    await page.keyboard.type('x'); // replaces the selection: " Nx" names no example
    assert.equal(await feld.evaluate((f) => f.value), ' Nx');
    assert.equal(await page.$eval('#M_bsp', (m) => m.value), '');
    assert.equal(await page.$$eval('[role="option"][aria-selected="true"]', (o) => o.length), 0);
    await faltungWaehlen(page, 'e');
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 0, klappen: 'e', position: 0 })), null);

    // Deleting does not complete: " N" names no example either.
    await feld.click();
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    assert.equal(await feld.evaluate((f) => f.value), ' N');
    assert.equal(await page.$eval('#M_bsp', (m) => m.value), '');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- the bridge ----------------------------------------------------------------------------

test('a message the receiver lacks is an error, not a silent 0', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    // A second core from the page's module, started with receivers that lack messages.
    const ergebnis = await page.evaluate(async () => {
      const { default: KivoraKern } = await import(new URL('kivora2.mjs', location.href).href);
      const kern = await KivoraKern();
      const namen = kern.nachrichten();
      const versuch = (empfang) => {
        try {
          kern.start(empfang, 1, ',');
          return 'kein Fehler';
        } catch (fehler) {
          return fehler instanceof Error ? fehler.message : `kein Error: ${fehler}`;
        }
      };
      const alle = Object.fromEntries(namen.map((n) => [n, () => false]));
      const ohneMemo = { ...alle };
      delete ohneMemo.memo;
      return { namen, leer: versuch({}), ohneMemo: versuch(ohneMemo), alle: versuch(alle) };
    });
    assert.ok(ergebnis.namen.includes('memo') && ergebnis.namen.includes('schliessen'), ergebnis.namen.join());
    assert.equal(ergebnis.leer, `Dem Empfänger der Seite fehlt ${ergebnis.namen.join(', ')}`);
    assert.equal(ergebnis.ohneMemo, 'Dem Empfänger der Seite fehlt memo');
    assert.equal(ergebnis.alle, 'kein Fehler');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- the stage from the window's description ----------------------------------------------

/** The core's description of the window, from a second core of the page's module. */
async function fensteraufbau(page) {
  return page.evaluate(async () => {
    const { default: KivoraKern } = await import(new URL('kivora2.mjs', location.href).href);
    return (await KivoraKern()).aufbau();
  });
}

const ROLLEN = {
  Zeichenflaeche: 'image', Knopf: 'button', Kombifeld: 'combobox', Radiogruppe: 'radiogroup',
  Memo: 'textbox', Zeitregler: 'slider', Abspielknopf: 'button', Umschalter: 'button', Eingabefeld: 'textbox', Formelfeld: 'textbox',
};
const normal = (text) => text.replace(/\s+/g, ' ').trim();

test('every control of the window\'s description stands on the page with its role, name and place', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    const aufbau = await fensteraufbau(page);
    // The track bar shows once a folded picture is drawn.
    await beispielWaehlen(page, 1);
    await faltungWaehlen(page, 'e');
    assert.equal(await page.$eval('#buehne', (b) => b.getAttribute('aria-label')), aufbau.anwendungsname);
    assert.deepEqual(await page.$eval('#buehne', (b) => [b.offsetWidth, b.offsetHeight]),
      [aufbau.clientflaeche.breite, aufbau.clientflaeche.hoehe]);
    const geprueft = [];
    // The prediction's form and the limits' panel stand where they stand only while their
    // mode is on (the one alone): checked last.
    const imPanel = (panel) => (s) => s.name === panel || s.eltern === panel;
    const imFormular = imPanel(aufbau.vorhersage.panel);
    const inGrenzen = imPanel(aufbau.grenzen.panel);
    // An exercise's panel and button show only while a series runs: checked in one.
    const inUebung = (s) => imPanel(aufbau.uebung.panel)(s) || s.name === aufbau.uebung.weiter;
    const pruefen = async (s) => {
      const el = await page.$(`#${s.name}`);
      assert.ok(el, `${s.name} is on the page`);
      geprueft.push(s.name);
      if (s.eltern === 'P_eigene' || s.name === 'P_eigene') return; // shown for " Nr. 4": its own test
      if (!s.sichtbar && !imFormular(s) && !inGrenzen(s) && !inUebung(s)) {
        // The window hides it (the compact arrangement shows it): only its caption counts here.
        assert.equal(await el.evaluate((e) => getComputedStyle(e).display), 'none', `${s.name}: hidden`);
        assert.equal(await el.evaluate((e) => e.textContent), s.text, `${s.name}: caption`);
        return;
      }
      // Its place relative to its parent (the stage is at scale 1 here).
      const lage = await el.evaluate((e, eltern) => {
        const r = e.getBoundingClientRect();
        const p = document.getElementById(eltern || 'buehne').getBoundingClientRect();
        return { links: r.left - p.left, oben: r.top - p.top, breite: r.width, hoehe: r.height };
      }, s.eltern);
      assert.deepEqual(lage, s.lage, `${s.name}: place`);

      const rolle = ROLLEN[s.art];
      if (rolle) {
        const ziel = s.art === 'Kombifeld' ? await page.$('#CB_bsp_feld') : el;
        const knoten = await page.accessibility.snapshot({ root: ziel, interestingOnly: false });
        assert.equal(knoten.role, rolle, `${s.name}: role`);
        if (s.art !== 'Zeichenflaeche') {
          // The picture's name is what it shows; every other name is the description's.
          assert.equal(knoten.name, normal(s.zugangsname || s.text), `${s.name}: name`);
        }
        // The play button shows an icon only; its tooltip repeats its name, and a browser
        // reads a tooltip as the description.
        const beschreibung = s.art === 'Abspielknopf' ? s.zugangsname : s.zugangsbeschreibung;
        assert.equal(knoten.description ?? '', beschreibung, `${s.name}: description`);
      } else if (s.art === 'Label') {
        // Wrapped into lines, which drop the spaces at the breaks.
        assert.equal((await el.evaluate((e) => e.textContent)).replace(/\s/g, ''), s.text.replace(/\s/g, ''),
          `${s.name}: text`);
      }
      if (s.art === 'Kombifeld') {
        assert.deepEqual(await page.$$eval('#CB_bsp_liste [role="option"]', (o) => o.map((e) => e.textContent)),
          s.eintraege, 'the box\'s items');
        assert.ok(await page.$(`aria/${aufbau.listenknopfName}[role="button"]`), 'the arrow is named');
        assert.equal(await page.$eval('#CB_bsp_liste', (l) => l.getAttribute('aria-label')), s.zugangsname, 'the list');
      }
      if (s.art === 'Radiogruppe') {
        for (const eintrag of s.eintraege) {
          assert.ok(await page.$(`aria/${normal(eintrag)}[role="radio"]`), `radio button "${eintrag}"`);
        }
      }
    };
    for (const s of aufbau.steuerelemente.filter((e) => !imFormular(e) && !inGrenzen(e) && !inUebung(e))) await pruefen(s);
    await page.click(`#${aufbau.grenzen.schalter}`);
    for (const s of aufbau.steuerelemente.filter(inGrenzen)) await pruefen(s);
    await page.click(`#${aufbau.grenzen.schalter}`);
    await page.click('#B_vorhersage');
    for (const s of aufbau.steuerelemente.filter(imFormular)) await pruefen(s);
    // The second exercise of a series shows every control of its panel ("Vorige Aufgabe" too).
    await page.click(`#${aufbau.uebung.schalter}`);
    await page.click(`#${aufbau.uebung.weiter}`);
    for (const s of aufbau.steuerelemente.filter(inUebung)) await pruefen(s);
    assert.ok(geprueft.length >= 17, geprueft.join());
    // The names users and their tools rely on.
    assert.ok(await page.$('aria/2. Wählen Sie, welches Signal "gefaltet" werden soll .[role="radiogroup"]'));
    assert.ok(await page.$('aria/Beispiel[role="combobox"]'));
    assert.ok(await page.$('aria/Zeit t[role="slider"]'));
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- own signals ------------------------------------------------------------------------------

async function formelTippen(page, name, text) {
  await page.click(`aria/${name}[role="textbox"]`);
  await strg(page, 'a');
  await page.keyboard.type(text);
}

test('own signals: " Nr. 4" shows the editor; typing draws, a bad formula shows its error line; the address holds the pair drawn', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    const aufbau = await fensteraufbau(page);
    await beispielWaehlen(page, 4);
    await faltungWaehlen(page, 'g');
    await zeitSetzen(page, 50);
    assert.equal(await page.$eval('#M_bsp', (m) => getComputedStyle(m).display), 'none', 'the memo gives way');
    for (const s of aufbau.steuerelemente.filter((x) => x.eltern === 'P_eigene')) {
      const lage = await page.$eval(`#${s.name}`, (e) => {
        const r = e.getBoundingClientRect();
        const p = document.getElementById('P_eigene').getBoundingClientRect();
        return { links: r.left - p.left, oben: r.top - p.top, breite: r.width, hoehe: r.height };
      });
      assert.deepEqual(lage, s.lage, `${s.name}: place`);
    }
    const feldE = await page.$('aria/e(t)[role="textbox"]');
    const feldG = await page.$('aria/g(t)[role="textbox"]');
    assert.equal(await feldE.evaluate((f) => f.value), '5 * eps(t) * eps(2.5 - t)', 'example 3 as formulas');
    assert.equal(await feldG.evaluate((f) => f.value), '3 * exp(-t) * eps(t)');

    await formelTippen(page, 'e(t)', 'rect(t)');
    await formelTippen(page, 'g(t)', 'tri(t - 1)');
    assert.equal(await page.$eval('#TB_zeit', (r) => r.value), '50', 'typing never moves t');
    const gut = await rendererBild(RENDERER, { beispiel: 4, klappen: 'g', position: 50, e: 'rect(t)', g: 'tri(t - 1)' });
    assert.equal(ersterUnterschied(await leinwandPixel(page), gut), null);
    // The canvas's name follows at the announcements' pace.
    await bildNameAbwarten(page, 'e(t) = rect(t) und g(t) = tri(t - 1)');
    assert.ok((await bildName(page)).includes('e(t) = rect(t) und g(t) = tri(t - 1)'));
    assert.ok((await bildName(page)).includes(gut.ergebnis), gut.ergebnis);

    // A bad formula: its line says what and where, the picture stays, the other field too.
    await formelTippen(page, 'g(t)', '3 * sinn(t)');
    assert.equal(await page.$eval('#L_fehler_g', (z) => z.textContent), 'Unbekannter Name "sinn" an Stelle 5');
    // The announcement names the field.
    await page.waitForFunction(() => document.querySelector('#ansage[role="status"]').textContent
      === 'g(t): Unbekannter Name "sinn" an Stelle 5.', { timeout: 2000 });
    assert.equal(await feldG.evaluate((f) => f.getAttribute('aria-invalid')), 'true');
    // Read with the field: what it asks, then what is wrong.
    assert.match(await feldG.evaluate((f) => f.getAttribute('aria-description')),
      /^Formeln in t .*\. Unbekannter Name "sinn" an Stelle 5$/);
    assert.equal(ersterUnterschied(await leinwandPixel(page), gut), null, 'the last good picture stays');
    assert.equal(await feldE.evaluate((f) => f.value), 'rect(t)');
    assert.equal(await page.$eval('#dialog', (d) => d.open), false, 'no error dialog');

    // The address holds the pair drawn, not the refused text, and opens that picture.
    await warten(300); // the address settles
    assert.equal(await page.evaluate(() => location.hash),
      '#beispiel=4&e=rect%28t%29&g=tri%28t%20-%201%29&gefaltet=g&t=1.00');
    const link = await page.evaluate(() => location.href);
    const zweite = await seiteOeffnen(browser, link);
    try {
      assert.equal(await zweite.page.$eval('#E_e', (f) => f.value), 'rect(t)');
      assert.equal(await zweite.page.$eval('#E_g', (f) => f.value), 'tri(t - 1)');
      assert.equal(await zweite.page.$eval('#L_fehler_g', (z) => z.textContent), '');
      assert.equal(ersterUnterschied(await leinwandPixel(zweite.page), gut), null, 'the link opens the same picture');
      await keinePannen(zweite.pannen);
    } finally {
      await zweite.page.close();
    }
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

test('own signals on a phone: the editor\'s fields have 16 px text and 44 px targets', async () => {
  const { page, pannen } = await seiteOeffnen(browser, `${adresse}#beispiel=4&gefaltet=e`,
    { breite: 390, hoehe: 844, faktor: 3, mobil: true });
  try {
    for (const name of ['e(t)', 'g(t)']) {
      const feld = await page.$(`aria/${name}[role="textbox"]`);
      const { schrift, hoehe, breite } = await feld.evaluate((f) => ({
        schrift: getComputedStyle(f).fontSize, hoehe: f.getBoundingClientRect().height, breite: f.getBoundingClientRect().right,
      }));
      assert.equal(schrift, '16px', name);
      assert.ok(hoehe >= 44, `${name}: ${hoehe} px high`);
      assert.ok(breite <= 390, `${name} within the screen`);
    }
    await formelTippen(page, 'e(t)', 'x');
    assert.equal(await page.$eval('#L_fehler_e', (z) => z.textContent), 'Unbekannter Name "x" an Stelle 1');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- the example box: the core's completion on committed text ------------------------------

async function beispielfeldTabelle() {
  const text = await fs.readFile(path.join(oben, 'tests/daten/beispielfeld.tsv'), 'utf8');
  const ohneAnfuehrung = (f) => f.replace(/^"(.*)"$/, '$1');
  return text.split('\n').filter((z) => z && !z.startsWith('#')).map((z) => {
    const [name, tasten, feldtext, anfang, ende, item] = z.split('\t');
    return { name, tasten: ohneAnfuehrung(tasten), text: ohneAnfuehrung(feldtext), anfang: +anfang, ende: +ende, item: +item };
  });
}

async function feldStand(page) {
  return page.evaluate(() => {
    const f = document.getElementById('CB_bsp_feld');
    const optionen = [...document.querySelectorAll('#CB_bsp_liste [role="option"]')];
    return { text: f.value, anfang: f.selectionStart, ende: f.selectionEnd,
      item: optionen.findIndex((o) => o.getAttribute('aria-selected') === 'true') };
  });
}

async function feldLeeren(page) {
  await page.focus('aria/Beispiel[role="combobox"]');
  await strg(page, 'a');
  await page.keyboard.press('Backspace');
}

test('the example box replays every key sequence of the shared table', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    for (const zeile of await beispielfeldTabelle()) {
      await feldLeeren(page);
      assert.deepEqual(await feldStand(page), { text: '', anfang: 0, ende: 0, item: -1 }, `${zeile.name}: empty`);
      for (const taste of zeile.tasten) {
        if (taste === '⌫') await page.keyboard.press('Backspace');
        else await page.keyboard.sendCharacter(taste);
      }
      const { name, tasten, ...erwartet } = zeile;
      assert.deepEqual(await feldStand(page), erwartet, `${name}: "${tasten}"`);
      // The core runs the example the field names.
      const memo = await page.$eval('#M_bsp', (m) => m.value);
      const editor = await page.$eval('#P_eigene', (p) => !p.hidden);
      assert.equal(editor, erwartet.item === 3, `${name}: the own signals' editor`);
      if (erwartet.item >= 0 && erwartet.item < 3) {
        assert.match(memo, new RegExp(`^Text zum Beispiel Nr\\. ${erwartet.item + 1}:`), name);
      } else {
        assert.equal(memo, '', name);
      }
    }
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

test('an input method\'s composition does not complete; its commit does', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    await feldLeeren(page);
    const cdp = await page.createCDPSession();
    // Composing " n", then " nr": the field shows the composed text as it is.
    for (const text of [' ', ' n', ' nr']) {
      await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      assert.deepEqual(await feldStand(page), { text, anfang: text.length, ende: text.length, item: -1 }, `composing "${text}"`);
      assert.equal(await page.$eval('#M_bsp', (m) => m.value), '', 'no example while composing');
    }
    // Committing " nr" completes to " Nr. 1", the completed part selected.
    await cdp.send('Input.insertText', { text: ' nr' });
    assert.deepEqual(await feldStand(page), { text: ' Nr. 1', anfang: 3, ende: 6, item: 0 });
    assert.match(await page.$eval('#M_bsp', (m) => m.value), /^Text zum Beispiel Nr\. 1:/);
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- memory ------------------------------------------------------------------------------

/** Runs in the page before its module: keeps the WebAssembly memory of the instance made. */
function speicherMerken() {
  const merken = (ergebnis) => {
    // The optimised module's export names are shortened: the memory is found by its type.
    const exporte = Object.values((ergebnis.instance ?? ergebnis).exports);
    window.kivoraSpeicher = exporte.find((e) => e instanceof WebAssembly.Memory);
    return ergebnis;
  };
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = (...a) => streaming.apply(WebAssembly, a).then(merken);
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (...a) => instantiate.apply(WebAssembly, a).then(merken);
}

/** Moves t over every position, one input event each. */
async function alleZeiten(page) {
  await page.evaluate(() => {
    const regler = document.getElementById('TB_zeit');
    for (let p = -250; p <= 250; ++p) {
      regler.value = String(p);
      regler.dispatchEvent(new Event('input', { bubbles: true }));
    }
  });
}

/** Every position of every example with either signal folded, in the dark and then the light colours. */
async function alleBilder(page) {
  for (let satz = 0; satz < 2; ++satz) {
    await strg(page, 'i');
    for (const beispiel of [1, 2, 3]) {
      await beispielWaehlen(page, beispiel);
      for (const signal of ['e', 'g']) {
        await faltungWaehlen(page, signal);
        await alleZeiten(page);
      }
    }
  }
}

test('the WebAssembly memory stays flat while every picture is drawn at pixel ratio 3', async (t) => {
  const { page, pannen } = await seiteOeffnen(browser, adresse, { faktor: 3, vorher: speicherMerken });
  try {
    const groesse = () => page.evaluate(() => window.kivoraSpeicher.buffer.byteLength);
    assert.equal(await page.$eval('#bild', (c) => c.width), 630 * 3);
    // One example's positions first: more result texts than the core keeps drawn, so that
    // what it keeps has reached its bound. The text masks it swaps in and out differ in
    // size, so the heap beside the kept background layer may still grow once while they
    // settle: every picture is drawn twice, and again until a pass leaves the memory as it
    // found it (at most four passes), and then once more, which must not grow it either. A
    // leak never settles.
    await beispielWaehlen(page, 1);
    await faltungWaehlen(page, 'e');
    await alleZeiten(page);
    const mib = (b) => `${(b / 2 ** 20).toFixed(1)} MiB`;
    const gelesen = [await groesse()];
    do {
      await alleBilder(page);
      gelesen.push(await groesse());
    } while (gelesen.length < 3 || (gelesen.at(-1) !== gelesen.at(-2) && gelesen.length < 5));
    await alleBilder(page);
    gelesen.push(await groesse());
    t.diagnostic(`memory after one example, then after each pass over all pictures: ${gelesen.map(mib).join(', ')}`);
    assert.equal(gelesen.at(-2), gelesen.at(-3), `still growing after ${gelesen.length - 2} passes: ${gelesen.map(mib).join(', ')}`);
    assert.equal(gelesen.at(-1), gelesen.at(-2), `grown over all pictures once more: ${gelesen.map(mib).join(', ')}`);
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- keys: saving and the colour switch -------------------------------------------------

async function dateiAbwarten(ordner, name) {
  const datei = path.join(ordner, name);
  for (let i = 0; i < 100; ++i) {
    try {
      const daten = await fs.readFile(datei);
      if (daten.length > 0 && daten.length === daten.readUInt32LE(2)) return daten;
    } catch {
      // not there yet
    }
    await warten(50);
  }
  throw new Error(`${name} was not downloaded`);
}

test('Ctrl+S asks, then downloads KIVORA_201.BMP, KIVORA_202.BMP … holding the picture', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-downloads-'));
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
    await beispielWaehlen(page, 3);
    await faltungWaehlen(page, 'e');
    await zeitSetzen(page, 125);

    await strg(page, 's');
    const frage = await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
    assert.match(await frage.evaluate((d) => d.querySelector('#dialog_text').textContent),
      /^Möchten Sie die aktuelle Bildschirm- Anzeige\n\n {2}wirklich als {2}BITMAP- DATEI {2}abspeichern \?/);
    // "Nein" ends it; nothing is downloaded.
    await (await page.$('aria/Nein[role="button"]')).click();
    assert.equal(await page.$eval('#dialog', (d) => d.open), false);
    // Escape answers "Nein" too: the first file saved below is still KIVORA_201.BMP.
    await strg(page, 's');
    await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#dialog', (d) => d.open), false);

    await strg(page, 's');
    await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
    // The default button "Ja" has the focus: Enter answers.
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Ja');
    await page.keyboard.press('Enter');
    const bericht = await page.waitForSelector('#dialog[open]');
    assert.match(await bericht.evaluate((d) => d.querySelector('#dialog_text').textContent), />>KIVORA_201\.BMP<</);
    const daten = await dateiAbwarten(ordner, 'KIVORA_201.BMP');
    await (await page.$('aria/OK[role="button"]')).click();

    const datei = bmpLesen(daten);
    assert.equal(datei.bits, 24);
    assert.equal(ersterUnterschied(datei, await leinwandPixel(page)), null, 'the file holds the picture');

    // The next capture takes the next number: this page already downloaded 01.
    await strg(page, 's');
    await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
    await page.keyboard.press('j'); // the marked letter of "&Ja"
    await page.waitForFunction(() => document.querySelector('#dialog_text').textContent.includes('KIVORA_202.BMP'));
    await dateiAbwarten(ordner, 'KIVORA_202.BMP');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#dialog', (d) => d.open), false);
    await keinePannen(pannen);
  } finally {
    await page.close();
    await fs.rm(ordner, { recursive: true, force: true });
  }
});

test('Ctrl+I switches the colours back and forth', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    const farben = () => page.evaluate(() => {
      const stil = (id, was) => getComputedStyle(document.getElementById(id))[was];
      return [stil('buehne', 'backgroundColor'), stil('RG_klapp', 'backgroundColor'), stil('RG_klapp', 'color')];
    });
    assert.deepEqual(await farben(), ['rgb(255, 255, 255)', 'rgb(166, 202, 240)', 'rgb(0, 0, 0)']);
    await strg(page, 'i');
    assert.deepEqual(await farben(), ['rgb(0, 0, 0)', 'rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
    await beispielWaehlen(page, 1);
    await faltungWaehlen(page, 'g');
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 1, klappen: 'g', position: 0, dunkel: true })), null);
    await strg(page, 'i');
    // The light set: white, the radio group too.
    assert.deepEqual(await farben(), ['rgb(255, 255, 255)', 'rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
    // …which draws g in aqua, where the start colours have blue.
    const hell = await leinwandPixel(page);
    const zaehlen = (r, g, b) => {
      let n = 0;
      for (let i = 0; i < hell.rgba.length; i += 4) n += hell.rgba[i] === r && hell.rgba[i + 1] === g && hell.rgba[i + 2] === b;
      return n;
    };
    assert.ok(zaehlen(0, 255, 255) > 100, 'g in aqua');
    assert.equal(zaehlen(0, 0, 255), 0, 'nothing in blue');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- assistive technology -----------------------------------------------------------------

test('every control has a role and a name; the live region tells the result after a move', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    let baum = await page.accessibility.snapshot();
    const finde = (role, name) => knotenSuchen(baum, (k) => k.role === role && (name === undefined || k.name === name));
    assert.ok(finde('combobox', 'Beispiel'));
    assert.ok(finde('radio', GEFALTET.e));
    assert.ok(finde('radio', GEFALTET.g));
    assert.ok(finde('button', 'Programm beenden')?.focused, 'the button has the focus at start');
    assert.ok(finde('image'), 'the canvas is an image');

    await beispielWaehlen(page, 3);
    await faltungWaehlen(page, 'e');
    const regler = await page.$('aria/Zeit t[role="slider"]');
    await regler.focus();
    await page.keyboard.press('End');
    for (let i = 0; i < 125; ++i) await page.keyboard.press('ArrowLeft');
    assert.equal(await regler.evaluate((r) => r.getAttribute('aria-valuetext')), 't = 2,50 s');

    // The live region announces once t has come to rest, the time with a(t) and their units;
    // the canvas's name follows at its pace.
    await page.waitForFunction(() => document.querySelector('#ansage[role="status"]').textContent
      .endsWith('t = 2,50 s, a(t) = 13,77 V.'), { timeout: 2000 });
    baum = await page.accessibility.snapshot();
    const bild = finde('image');
    assert.match(bild.name, /Beispiel/);
    assert.ok(bild.name.includes('a(t = 2,50s ) = 13,77V'), bild.name);
    assert.equal(finde('slider', 'Zeit t')?.value, 125);
    const status = finde('status');
    assert.ok(status, 'a status region');
    assert.equal(await page.$eval('#ansage[role="status"]', (s) => s.getAttribute('aria-live')), 'polite');

    await page.click('aria/Beispiele zeigen[role="button"]');
    const liste = await page.waitForSelector('aria/Beispiel[role="listbox"]', { visible: true });
    const optionen = (await page.accessibility.snapshot({ root: liste, interestingOnly: false })).children
      .filter((k) => k.role === 'option').map((o) => [o.name, o.selected]);
    assert.deepEqual(optionen, [['Nr. 1', false], ['Nr. 2', false], ['Nr. 3', true], ['Nr. 4', false]]);
    assert.equal(finde('combobox', 'Beispiel')?.value?.trim(), 'Nr. 3');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

test('the play button by role and name and by keyboard: t runs in real time, the live region keeps its pace, the end and any input stop it', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    assert.equal(await page.$('aria/Abspielen[role="button"]'), null, 'hidden with the track bar');
    await beispielWaehlen(page, 3);
    await faltungWaehlen(page, 'e');
    const knopf = await page.waitForSelector('aria/Abspielen[role="button"]', { visible: true });
    const gedrueckt = () => knopf.evaluate((k) => k.getAttribute('aria-pressed'));
    const position = async () => Number(await page.$eval('#TB_zeit', (r) => r.value));
    assert.equal(await gedrueckt(), 'false');
    const regler = await page.$('aria/Zeit t[role="slider"]');
    await regler.focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'B_abspielen', 'right after the track bar');

    // Enter starts it, Space on the button stops it; the live region is watched meanwhile.
    await page.evaluate(() => {
      const ansage = document.querySelector('#ansage[role="status"]');
      window.ansagen = [];
      new MutationObserver(() => window.ansagen.push([performance.now(), ansage.textContent]))
        .observe(ansage, { childList: true, characterData: true, subtree: true });
    });
    const beginn = await page.evaluate(() => performance.now());
    await page.keyboard.press('Enter');
    await page.waitForSelector('aria/Anhalten[role="button"]', { timeout: 1000 });
    assert.equal(await gedrueckt(), 'true');
    await warten(1000);
    await page.keyboard.press('Space');
    const ende = await page.evaluate(() => performance.now());
    await page.waitForSelector('aria/Abspielen[role="button"]', { timeout: 1000 });
    assert.equal(await gedrueckt(), 'false');
    const gespielt = await position();
    const sekunden = (ende - beginn) / 1000;
    // One position per 20 ms; headless Chromium's frames may come late, the key's round trip too.
    assert.ok(gespielt / 50 >= sekunden - 0.25 && gespielt / 50 <= sekunden + 0.02,
      `t moved by ${gespielt / 50} s in ${sekunden.toFixed(2)} s`);
    await warten(200);
    assert.equal(await position(), gespielt, 't stays where playing stopped');
    const t = (gespielt / 50).toFixed(2).replace('.', ',');
    const halt = `Angehalten, der Knopf heißt jetzt Abspielen. t = ${t} s, a(t) = `;
    await page.waitForFunction((halt) => window.ansagen.at(-1)?.[1].startsWith(halt), { timeout: 1000 }, halt);
    const ansagen = await page.evaluate(() => window.ansagen);
    // The start at once; while t plays a step at most every 3 s, time for a screen reader
    // to finish it (none within a second); the stop at the short pace of 300 ms with where
    // t stands. The observer sees each write when its callback runs, which a busy frame
    // may delay by some ms.
    // (The start may share its announcement with the folding just before it.)
    assert.equal(ansagen.length, 2, JSON.stringify(ansagen));
    assert.ok(ansagen[0][1].includes('t läuft, der Knopf heißt jetzt Anhalten.'), ansagen[0][1]);
    assert.ok(ansagen[1][0] - ansagen[0][0] >= 280, `${ansagen[1][0] - ansagen[0][0]} ms apart`);

    // Played to the end it stops with the thumb there; pressed again it starts from −5 s.
    await zeitSetzen(page, 240);
    await knopf.click();
    await page.waitForFunction(() => document.getElementById('B_abspielen').getAttribute('aria-pressed') === 'false',
      { timeout: 2000 });
    assert.equal(await position(), 250);
    await knopf.click();
    assert.equal(await gedrueckt(), 'true');
    assert.ok(await position() < -240, 'again from -5 s');
    await knopf.click();

    // Space on the track bar starts it; any input stops it before the input acts.
    const eingaben = [
      ['an arrow key on the track bar', async () => { await regler.focus(); await page.keyboard.press('ArrowLeft'); }],
      ['the other radio button', () => faltungWaehlen(page, 'g')],
      ['the example box', () => beispielWaehlen(page, 1)],
      ['Ctrl+I', () => strg(page, 'i')],
    ];
    for (const [name, eingabe] of eingaben) {
      await zeitSetzen(page, 0);
      await regler.focus();
      await page.keyboard.press('Space');
      assert.equal(await gedrueckt(), 'true', name);
      await warten(100);
      await eingabe();
      assert.equal(await gedrueckt(), 'false', name);
      const danach = await position();
      await warten(150);
      assert.equal(await position(), danach, `${name}: t stays`);
    }
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

test('numbers use the decimal separator of the browser\'s language', async () => {
  for (const [sprache, text] of [['de-DE', 't = 0,50 s'], ['en-US', 't = 0.50 s']]) {
    const { page, pannen } = await seiteOeffnen(browser, adresse, { sprache });
    try {
      await beispielWaehlen(page, 1);
      await faltungWaehlen(page, 'e');
      await zeitSetzen(page, 25);
      assert.equal(await page.$eval('#TB_zeit', (r) => r.getAttribute('aria-valuetext')), text);
      const erwartet = await rendererBild(RENDERER, { beispiel: 1, klappen: 'e', position: 25, trenner: text[5] });
      assert.equal(ersterUnterschied(await leinwandPixel(page), erwartet), null, sprache);
      await keinePannen(pannen);
    } finally {
      await page.close();
    }
  }
});

test('Enter at start ends the program; the link starts it again', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  try {
    await page.keyboard.press('Enter');
    await page.waitForSelector('#beendet:not([hidden])');
    assert.equal(await page.$('#buehne'), null, 'the stage is gone');
    assert.match(await page.$eval('#beendet', (p) => p.textContent), /^KIVORA_2 wurde beendet\./);
    const verweis = await page.$('aria/KIVORA_2 neu starten[role="link"]');
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), verweis.click()]);
    await page.waitForSelector('#buehne:not([aria-busy])');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'B_beenden');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

test('the stage fills a larger window, and the picture is drawn at the higher pixel ratio', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse, { breite: 1600, hoehe: 900 });
  try {
    await beispielWaehlen(page, 3);
    await faltungWaehlen(page, 'g');
    const lage = await page.$eval('#buehne', (b) => {
      const r = b.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 10) / 10);
    });
    const s = Math.min(1600 / 1018, 900 / 740);
    assert.deepEqual(lage, [(1600 - 1018 * s) / 2, 0, 1018 * s, 740 * s].map((v) => Math.round(v * 10) / 10));
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 3, klappen: 'g', position: 0, faktor: 2 })), null, 'k = ⌈1.216⌉ = 2');

    await page.setViewport({ width: 1018, height: 740, deviceScaleFactor: 1 });
    await page.waitForFunction(() => document.getElementById('bild').width === 630);
    // Drawn anew at k = 1 after a folded picture: its background outline takes the pen that
    // picture left (up to 3 px wide about x = 0 and y = 0), which the renderer's sequence
    // does not; the rest must be equal.
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 3, klappen: 'g', position: 0 }), { ohneRahmen: 2 }), null, 'back at k = 1');
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});

// --- phones and tablets -------------------------------------------------------------------

// Chromium's mobile emulation: the meta viewport counts and content wider than the screen
// widens the layout, as on a real phone. `schrift` is the least text size the arrangement
// promises (CSS px): upright 16, sideways 14; a tablet held upright is too narrow for the
// window's stage at a finger's size and gets the compact arrangement, sideways the stage.
const GERAETE = [
  { name: 'phone upright', breite: 390, hoehe: 844, faktor: 3, schrift: 16 },
  { name: 'phone sideways', breite: 844, hoehe: 390, faktor: 3, schrift: 14 },
  { name: 'tablet upright', breite: 768, hoehe: 1024, faktor: 2, schrift: 16 },
  { name: 'tablet sideways', breite: 1024, hoehe: 768, faktor: 2 },
];

/** The page's extent, its scroll and zoom, and the canvas's rectangle on screen. */
function ansichtMessen(page) {
  return page.evaluate(() => {
    const wurzel = document.documentElement;
    const r = document.getElementById('bild').getBoundingClientRect();
    return {
      scrollBreite: wurzel.scrollWidth, breite: wurzel.clientWidth, hoehe: wurzel.clientHeight,
      scrollY: window.scrollY, zoom: window.visualViewport.scale,
      bild: { links: r.left, oben: r.top, rechts: r.right, unten: r.bottom, breite: r.width },
    };
  });
}

/** Taps the middle of an element (scrolled into view first). */
async function tippen(page, griff) {
  await griff.scrollIntoView();
  const b = await griff.boundingBox();
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

/** Sizes (CSS px, on screen) of the compact arrangement's touch targets, by name; the thumb once the track bar shows. */
function zieleMessen(page) {
  return page.evaluate(() => {
    const masse = (e) => { const r = e.getBoundingClientRect(); return [Math.round(r.width), Math.round(r.height)]; };
    const ziele = {};
    ziele['the list\'s arrow'] = masse(document.getElementById('CB_bsp_pfeil'));
    for (const o of document.querySelectorAll('[role="option"]')) ziele[`item${o.textContent}`] = masse(o);
    for (const r of document.querySelectorAll('#RG_klapp input')) ziele[`radio row ${r.value}`] = masse(r.closest('label'));
    for (const k of document.querySelectorAll('#buehne > button:not([hidden])')) ziele[k.textContent.replace(/\s+/g, ' ')] = masse(k);
    const regler = document.getElementById('TB_zeit');
    if (!regler.hidden) ziele['the thumb\'s hit area'] = [parseFloat(getComputedStyle(regler).getPropertyValue('--daumen')), masse(regler)[1]];
    return ziele;
  });
}

/** The thumb's centre on screen. */
function daumenLage(page) {
  return page.$eval('#TB_zeit', (r) => {
    const b = r.getBoundingClientRect();
    const s = b.width / r.clientWidth; // the stage's scale, 1 in the compact arrangement
    const daumen = parseFloat(getComputedStyle(r).getPropertyValue('--daumen'));
    const anteil = (Number(r.value) - Number(r.min)) / (Number(r.max) - Number(r.min));
    return { x: b.left + (daumen / 2 + anteil * (r.clientWidth - daumen)) * s, y: b.top + b.height / 2, s };
  });
}

describe('phones and tablets, by touch', () => {
  for (const geraet of GERAETE) {
    test(`${geraet.name}, ${geraet.breite} × ${geraet.hoehe} at ratio ${geraet.faktor}: on screen, and a path by touch`, async () => {
      const { page, pannen } = await seiteOeffnen(browser, adresse,
        { breite: geraet.breite, hoehe: geraet.hoehe, faktor: geraet.faktor, mobil: true });
      try {
        const anfang = await ansichtMessen(page);
        assert.equal(anfang.breite, geraet.breite, 'the layout is as wide as the screen');
        assert.equal(anfang.scrollBreite, anfang.breite, 'nothing to scroll sideways');
        const { bild } = anfang;
        assert.ok(bild.links >= 0 && bild.oben >= 0 && bild.rechts <= anfang.breite + 0.01 && bild.unten <= anfang.hoehe + 0.01,
          `the whole picture is on screen: ${JSON.stringify(bild)}`);
        assert.doesNotMatch(await page.$eval('meta[name="viewport"]', (m) => m.content), /user-scalable\s*=\s*(no|0)|maximum-scale/,
          'pinch-zoom stays allowed');

        if (geraet.schrift) {
          const groessen = await page.evaluate(() => ['#Label1', '#Label2', '#Label3', '#Label6', '#M_bsp', '#RG_klapp_0', '#CB_bsp_feld', '#B_beenden']
            .map((s) => [s, parseFloat(getComputedStyle(document.querySelector(s)).fontSize)]));
          for (const [wo, groesse] of groessen) assert.ok(groesse >= geraet.schrift, `${wo}: ${groesse} px`);
        }

        // The list opens at a tap on the arrow; a tap chooses " Nr. 3".
        await tippen(page, await page.$('aria/Beispiele zeigen[role="button"]'));
        const nr3 = await page.waitForSelector('aria/Nr. 3[role="option"]', { visible: true });
        if (geraet.schrift) {
          for (const [was, [b, h]] of Object.entries(await zieleMessen(page))) {
            assert.ok(b >= 44 && h >= 44, `${was}: ${b} × ${h} CSS px`);
          }
        }
        await tippen(page, nr3);
        const feld = await page.$('aria/Beispiel[role="combobox"]');
        assert.deepEqual(await feld.evaluate((f) => [f.value, f.getAttribute('aria-expanded')]), [' Nr. 3', 'false']);
        assert.match(await page.$eval('#M_bsp', (m) => m.value), /^Text zum Beispiel Nr\. 3:/);

        const radio = await page.$(`aria/${GEFALTET.e}[role="radio"]`);
        await tippen(page, await radio.evaluateHandle((r) => r.closest('label')));
        assert.equal(await radio.evaluate((r) => r.checked), true);
        if (geraet.schrift) {
          const [b, h] = (await zieleMessen(page))['the thumb\'s hit area'];
          assert.ok(b >= 44 && h >= 44, `the thumb's hit area: ${b} × ${h} CSS px`);
        }

        // A drag of the thumb, mostly to the right and a little upward: t follows the finger
        // and the page neither scrolls nor zooms.
        const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
        await regler.scrollIntoView();
        const vorher = await ansichtMessen(page);
        const start = await daumenLage(page);
        await page.touchscreen.touchStart(start.x, start.y);
        for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(start.x + i * 12, start.y - i * 2);
        await page.touchscreen.touchEnd();
        const position = Number(await regler.evaluate((r) => r.value));
        // 120 screen px on a track of (width − thumb) screen px for 500 steps.
        const laenge = await regler.evaluate((r) => r.clientWidth - parseFloat(getComputedStyle(r).getPropertyValue('--daumen')));
        const erwartet = Math.round(120 / (laenge * start.s) * 500);
        assert.ok(Math.abs(position - erwartet) <= 3, `t moved to ${position}, about ${erwartet}`);
        const nachher = await ansichtMessen(page);
        assert.deepEqual([nachher.scrollY, nachher.zoom, nachher.scrollBreite], [vorher.scrollY, 1, nachher.breite]);

        // The picture at the ratio the page chose for its displayed size, and its description.
        const k = Math.min(3, Math.ceil(nachher.bild.breite / 630 * geraet.faktor - 1e-9));
        const bildErwartet = await rendererBild(RENDERER, { beispiel: 3, klappen: 'e', position, faktor: k });
        await bildNameAbwarten(page, bildErwartet.ergebnis);
        assert.ok((await bildName(page)).includes(bildErwartet.ergebnis), `the canvas's name tells "${bildErwartet.ergebnis}"`);
        assert.equal(ersterUnterschied(await leinwandPixel(page), bildErwartet), null, `ratio ${k}`);
        await keinePannen(pannen);
      } finally {
        await page.close();
      }
    });
  }

  test('on a phone a tap on the box opens its list, a tap elsewhere closes it; the window\'s hidden buttons switch the colours and save; the report fits the screen', async () => {
    const { page, pannen } = await seiteOeffnen(browser, adresse, { breite: 390, hoehe: 844, faktor: 3, mobil: true });
    const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-downloads-'));
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
      const feld = await page.$('aria/Beispiel[role="combobox"]');
      const offen = () => feld.evaluate((f) => f.getAttribute('aria-expanded'));
      await tippen(page, feld);
      assert.equal(await offen(), 'true');
      await tippen(page, await page.$('#Label1'));
      assert.equal(await offen(), 'false');

      const hintergrund = () => page.$eval('#buehne', (b) => getComputedStyle(b).backgroundColor);
      await tippen(page, await page.$('aria/Anzeige invertieren[role="button"]'));
      assert.equal(await hintergrund(), 'rgb(0, 0, 0)');

      await tippen(page, await page.$('aria/Bildschirm-Anzeige als BITMAP- DATEI speichern[role="button"]'));
      await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
      await tippen(page, await page.$('aria/Ja[role="button"]'));
      await page.waitForFunction(() => document.querySelector('#dialog_text').textContent.includes('KIVORA_201.BMP'));
      await dateiAbwarten(ordner, 'KIVORA_201.BMP');
      const lage = await page.$eval('#dialog', (d) => {
        const r = d.getBoundingClientRect();
        const t = d.querySelector('#dialog_text');
        return { links: r.left, rechts: r.right, oben: r.top, unten: r.bottom, text: [t.scrollWidth, t.clientWidth],
          breite: document.documentElement.clientWidth, hoehe: document.documentElement.clientHeight };
      });
      assert.ok(lage.links >= 0 && lage.rechts <= lage.breite && lage.oben >= 0 && lage.unten <= lage.hoehe, JSON.stringify(lage));
      assert.ok(lage.text[0] <= lage.text[1], `the report's lines wrap inside the dialog: ${lage.text}`);
      const ok = await page.$('aria/OK[role="button"]');
      const [b, h] = await ok.evaluate((k) => [k.offsetWidth, k.offsetHeight]);
      assert.ok(b >= 44 && h >= 44, `OK: ${b} × ${h}`);
      await tippen(page, ok);
      assert.equal(await page.$eval('#dialog', (d) => d.open), false);
      await keinePannen(pannen);
    } finally {
      await page.close();
      await fs.rm(ordner, { recursive: true, force: true });
    }
  });
});

// --- Cmd on macOS, the dialogs' size, the focus ring -----------------------------------

test('Cmd+I and Cmd+S act as Ctrl+I and Ctrl+S, not as the browser\'s own keys; the report after saving is whole', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse);
  const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-downloads-'));
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
    await page.evaluate(() => {
      window.abgefangen = [];
      window.addEventListener('keydown', (e) => {
        if (e.metaKey && e.key.length === 1) window.abgefangen.push(`${e.key}:${e.defaultPrevented}`);
      });
    });
    const befehl = async (taste) => {
      await page.keyboard.down('Meta');
      await page.keyboard.press(taste);
      await page.keyboard.up('Meta');
    };
    await befehl('i');
    assert.equal(await page.$eval('#buehne', (b) => getComputedStyle(b).backgroundColor), 'rgb(0, 0, 0)');
    await befehl('s');
    await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
    assert.deepEqual(await page.evaluate(() => window.abgefangen), ['i:true', 's:true']);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#dialog_text').textContent.includes('KIVORA_201.BMP'));
    await dateiAbwarten(ordner, 'KIVORA_201.BMP');
    // With its symbol, the report needs a dialog wider than the 560 px that once cut it off;
    // on a large screen the dialog holds every line unbroken.
    const [noetig, innen, dialog] = await page.$eval('#dialog_text', (t) => {
      t.style.whiteSpace = 'pre';
      const breite = t.scrollWidth;
      t.style.whiteSpace = '';
      return [breite, t.clientWidth, t.closest('dialog').offsetWidth];
    });
    assert.ok(noetig <= innen && dialog > 560, `the report is whole: its longest line ${noetig} px in ${innen} px, the dialog ${dialog} px`);
    await page.keyboard.press('Enter');
    await keinePannen(pannen);
  } finally {
    await page.close();
    await fs.rm(ordner, { recursive: true, force: true });
  }
});

test('every control shows a ring of at least 2 px while it has the keyboard\'s focus, in both arrangements', async () => {
  for (const ansicht of [{ breite: 1018, hoehe: 740 }, { breite: 390, hoehe: 844, faktor: 3, mobil: true }]) {
    const { page, pannen } = await seiteOeffnen(browser, adresse, ansicht);
    try {
      await beispielWaehlen(page, 1);
      await faltungWaehlen(page, 'e'); // shows the track bar
      await page.focus('#B_beenden');
      const gesehen = new Map();
      for (let i = 0; i < 14; ++i) {
        const [id, ring] = await page.evaluate(() => {
          const e = document.activeElement;
          if (!e?.closest('#buehne')) return ['', 0];
          const traeger = e.type === 'radio' ? e.closest('label') : e;
          const stil = getComputedStyle(traeger);
          return [e.id || e.closest('[id]').id, stil.outlineStyle === 'solid' ? parseFloat(stil.outlineWidth) : 0];
        });
        gesehen.set(id, ring);
        await page.keyboard.press('Tab');
      }
      const erwartet = ['B_beenden', 'CB_bsp_feld', 'RG_klapp_0', 'M_bsp', 'TB_zeit', 'B_abspielen', 'B_vorhersage',
        ...(ansicht.mobil ? ['B_invert', 'B_bmp'] : [])];
      for (const id of erwartet) assert.ok(gesehen.get(id) >= 2, `${ansicht.breite} px wide, ${id}: ring ${gesehen.get(id)} px`);
      await keinePannen(pannen);
    } finally {
      await page.close();
    }
  }
});

test('a small window grown to a large one goes from the compact arrangement to the stage, its labels broken at the window\'s widths', async () => {
  const { page, pannen } = await seiteOeffnen(browser, adresse, { breite: 700, hoehe: 500 });
  try {
    assert.equal(await page.$eval('#Label3', (l) => getComputedStyle(l).whiteSpace), 'normal', 'small: the labels run as web text');
    await beispielWaehlen(page, 2);
    await page.setViewport({ width: 1018, height: 740, deviceScaleFactor: 1 });
    // The compact picture is 630 px wide too: the arrangement's switch is what to wait for.
    await page.waitForFunction(() => !document.documentElement.classList.contains('kompakt')
      && document.getElementById('bild').width === 630);
    const lage = await page.$eval('#buehne', (b) => { const r = b.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
    assert.deepEqual(lage, [0, 0, 1018, 740]);
    const zuBreit = await page.$$eval('.label.umbruch > span', (zeilen) => zeilen
      .filter((z) => z.scrollWidth > z.parentElement.clientWidth).map((z) => `${z.parentElement.id}: "${z.textContent}"`));
    assert.deepEqual(zuBreit, [], 'every line fits its label');
    assert.equal(ersterUnterschied(await leinwandPixel(page),
      await rendererBild(RENDERER, { beispiel: 2, klappen: 'none', position: -100 })), null);
    await keinePannen(pannen);
  } finally {
    await page.close();
  }
});
