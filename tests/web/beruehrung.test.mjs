// The page on touch screens and in narrow windows, in headless Chromium: which arrangement a
// screen gets, what stays on screen while the controls scroll, what a finger alone can
// reach, and where the focus starts and goes in the compact arrangement.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserStarten, seiteOeffnen } from './browser.mjs';
import { dienen } from './server.mjs';

const oben = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.KIVORA_SITE || path.join(oben, 'build-web/site');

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

async function oeffnen(breite, hoehe, finger, fragment = '') {
  return seiteOeffnen(browser, adresse + fragment, { breite, hoehe, faktor: finger ? 2 : 1, mobil: finger });
}

/** The arrangement, the stage's scale and the picture's width on screen. */
function anordnung(page) {
  return page.evaluate(() => {
    const wurzel = document.documentElement;
    const bild = document.getElementById('bild').getBoundingClientRect();
    const buehne = document.getElementById('buehne').getBoundingClientRect();
    return {
      kompakt: wurzel.classList.contains('kompakt'),
      massstab: buehne.width / 1018,
      bildAnteil: bild.width / wurzel.clientWidth,
    };
  });
}

/** Rectangles on screen of what must stay whole, and the screen's size. */
function lagen(page, selektoren) {
  return page.evaluate((sel) => ({
    breite: document.documentElement.clientWidth,
    hoehe: document.documentElement.clientHeight,
    scrollY: window.scrollY,
    rechtecke: Object.fromEntries(sel.map((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return [s, { links: r.left, oben: r.top, rechts: r.right, unten: r.bottom }];
    })),
  }), selektoren);
}

function ganzAufDemSchirm({ breite, hoehe, rechtecke }, wo) {
  for (const [s, r] of Object.entries(rechtecke)) {
    assert.ok(r.links >= -0.5 && r.oben >= -0.5 && r.rechts <= breite + 0.5 && r.unten <= hoehe + 0.5,
      `${wo}: ${s} at ${JSON.stringify(r)} on ${breite} × ${hoehe}`);
  }
}

async function tippen(page, griff) {
  await griff.scrollIntoView();
  const b = await griff.boundingBox();
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

/** Example 3, e folded: the track bar shows. By finger or by mouse. */
async function vorbereiten(page, finger) {
  const drücken = finger ? (g) => tippen(page, g) : (g) => g.click();
  await drücken(await page.$('aria/Beispiele zeigen[role="button"]'));
  await drücken(await page.waitForSelector('aria/Nr. 3[role="option"]', { visible: true }));
  const radio = await page.$('aria/das Eingangs-Signal e ( t )[role="radio"]');
  await drücken(await radio.evaluateHandle((r) => r.closest('label')));
  await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
}

test('a touch screen gets the window\'s arrangement only at a scale of 0.9 or more; other pointers keep 0.75', async () => {
  const faelle = [
    { name: 'tablet upright', breite: 768, hoehe: 1024, finger: true, kompakt: true },
    { name: 'large tablet upright', breite: 820, hoehe: 1180, finger: true, kompakt: true },
    { name: 'a touch screen wide but too low for the picture and the track bar', breite: 900, hoehe: 700, finger: true, kompakt: true },
    { name: 'tablet sideways', breite: 1024, hoehe: 768, finger: true, kompakt: false },
    { name: 'large tablet sideways', breite: 1180, hoehe: 820, finger: true, kompakt: false },
    { name: 'a mouse at the tablet\'s size', breite: 768, hoehe: 1024, finger: false, kompakt: false },
    { name: 'a mouse in a small window', breite: 700, hoehe: 500, finger: false, kompakt: true },
  ];
  for (const f of faelle) {
    const { page, pannen } = await oeffnen(f.breite, f.hoehe, f.finger);
    try {
      const a = await anordnung(page);
      assert.equal(a.kompakt, f.kompakt, f.name);
      if (a.kompakt) assert.ok(a.bildAnteil >= 0.85 || !f.finger, `${f.name}: the picture takes ${a.bildAnteil} of the width`);
      else assert.ok(a.massstab >= (f.finger ? 0.9 : 0.75), `${f.name}: scale ${a.massstab}`);
      assert.deepEqual(pannen, [], f.name);
    } finally {
      await page.close();
    }
  }
});

test('sideways on a phone the picture and the track bar stay whole while a swipe scrolls the controls', async () => {
  for (const [breite, hoehe] of [[844, 390], [740, 360], [640, 360]]) {
    const { page, pannen } = await oeffnen(breite, hoehe, true);
    try {
      await vorbereiten(page, true);
      await page.evaluate(() => window.scrollTo(0, 0));
      const bleibt = ['#bild', '#TB_zeit'];
      ganzAufDemSchirm(await lagen(page, bleibt), `${breite} × ${hoehe} before`);
      // A finger's swipe up on the controls column, as a finger makes it.
      const x = breite - 60;
      await page.touchscreen.touchStart(x, hoehe - 30);
      for (let y = hoehe - 30; y > 20; y -= 25) {
        await page.touchscreen.touchMove(x, y);
        await warten(16);
      }
      await page.touchscreen.touchEnd();
      await warten(300);
      const nachher = await lagen(page, bleibt);
      assert.ok(nachher.scrollY > 100, `${breite} × ${hoehe}: the controls scrolled (${nachher.scrollY})`);
      ganzAufDemSchirm(nachher, `${breite} × ${hoehe} after the swipe`);
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
    }
  }
});

test('a finger alone switches the colours and saves in the window\'s arrangement too', async () => {
  for (const [breite, hoehe] of [[1024, 768], [1180, 820]]) {
    const { page, pannen } = await oeffnen(breite, hoehe, true);
    const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-downloads-'));
    try {
      assert.equal((await anordnung(page)).kompakt, false);
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
      const invertieren = await page.$('aria/Anzeige invertieren[role="button"]');
      const speichern = await page.$('aria/Bildschirm-Anzeige als BITMAP- DATEI speichern[role="button"]');
      ganzAufDemSchirm(await lagen(page, ['#B_invert', '#B_bmp', '#B_beenden', '#PTB']), `${breite} × ${hoehe}`);
      const hoehen = await page.$$eval('#B_invert, #B_bmp', (k) => k.map((e) => e.getBoundingClientRect().height));
      for (const h of hoehen) assert.ok(h >= 36, `a finger's button: ${h} px high`);

      await tippen(page, invertieren);
      assert.equal(await page.$eval('#buehne', (b) => getComputedStyle(b).backgroundColor), 'rgb(0, 0, 0)');
      await tippen(page, speichern);
      await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
      await tippen(page, await page.$('aria/Ja[role="button"]'));
      await page.waitForFunction(() => document.querySelector('#dialog_text').textContent.includes('KIVORA_201.BMP'));
      for (let i = 0; i < 100 && !(await fs.readdir(ordner)).includes('KIVORA_201.BMP'); ++i) await warten(50);
      assert.ok((await fs.readdir(ordner)).includes('KIVORA_201.BMP'));
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
      await fs.rm(ordner, { recursive: true, force: true });
    }
  }
});

test('in the window\'s arrangement on a touch screen a touch anywhere on the track bar\'s panel moves t', async () => {
  const { page, pannen } = await oeffnen(1024, 768, true);
  try {
    await vorbereiten(page, true);
    const panel = await page.$eval('#PTB', (p) => { const r = p.getBoundingClientRect(); return { x: r.left, y: r.top, b: r.width, h: r.height }; });
    const regler = await page.$eval('#TB_zeit', (t) => { const r = t.getBoundingClientRect(); return { x: r.left, y: r.top, b: r.width, h: r.height }; });
    const wert = () => page.$eval('#TB_zeit', (t) => Number(t.value));
    // The thumb's centre follows the finger: 525 px of track, a thumb 13 px wide.
    const bei = (anteil) => Math.round(-250 + 500 * (anteil * 525 - 6.5) / 512);
    const faelle = [
      { name: 'left of the track bar', x: panel.x + 3, y: panel.y + panel.h / 2, position: -250 },
      { name: 'over the track bar\'s middle, at the panel\'s top edge', x: regler.x + regler.b / 2, y: panel.y + 1, position: 0 },
      { name: 'under three quarters of the track bar, at the panel\'s bottom edge', x: regler.x + regler.b * 0.75, y: panel.y + panel.h - 1, position: bei(0.75) },
    ];
    for (const f of faelle) {
      await page.touchscreen.tap(f.x, f.y);
      assert.ok(Math.abs((await wert()) - f.position) <= 3, `${f.name}: ${await wert()}, about ${f.position}`);
    }
    // A finger that slides along the panel drags t with it.
    await page.touchscreen.touchStart(regler.x + regler.b * 0.25, panel.y + 1);
    for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(regler.x + regler.b * (0.25 + i * 0.05), panel.y + 1);
    await page.touchscreen.touchEnd();
    assert.ok(Math.abs((await wert()) - bei(0.5)) <= 3, `dragged to ${await wert()}`);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

/** The focused element's id, or "buehne"/"" when no control has the focus. */
const fokussiert = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e?.id || e?.closest('[id]')?.id || '';
});

test('compact: the start-up focus sits on no control off screen, so the first Space scrolls', async () => {
  for (const [breite, hoehe, finger] of [[500, 800, false], [800, 480, false], [390, 844, true]]) {
    const { page, pannen } = await oeffnen(breite, hoehe, finger);
    try {
      assert.equal((await anordnung(page)).kompakt, true);
      const lage = await page.evaluate(() => {
        const e = document.activeElement;
        const r = e.getBoundingClientRect();
        return { id: e.id, oben: r.top, unten: r.bottom, hoehe: document.documentElement.clientHeight };
      });
      assert.ok(lage.id === 'buehne' || (lage.oben >= 0 && lage.unten <= lage.hoehe), `${breite} × ${hoehe}: ${JSON.stringify(lage)}`);
      await page.keyboard.press('Space');
      await warten(300);
      assert.equal(await page.$eval('#beendet', (b) => b.hidden), true, `${breite} × ${hoehe}: Space did not quit`);
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
    }
  }
});

test('the focus goes top to bottom as the eye sees it in the compact arrangement, in the window\'s order in the window\'s', async () => {
  const faelle = [
    { name: 'phone', breite: 390, hoehe: 844, finger: true,
      reihe: ['TB_zeit', 'B_abspielen', 'CB_bsp_feld', 'B_sprache', 'RG_klapp_0', 'M_bsp', 'B_vorhersage', 'B_grenzen', 'B_uebung', 'B_invert', 'B_bmp', 'B_beenden'] },
    { name: 'small window', breite: 800, hoehe: 480, finger: false,
      reihe: ['TB_zeit', 'B_abspielen', 'CB_bsp_feld', 'B_sprache', 'RG_klapp_0', 'M_bsp', 'B_vorhersage', 'B_grenzen', 'B_uebung', 'B_invert', 'B_bmp', 'B_beenden'] },
    { name: 'window', breite: 1018, hoehe: 740, finger: false,
      reihe: ['B_beenden', 'CB_bsp_feld', 'B_sprache', 'RG_klapp_0', 'M_bsp', 'TB_zeit', 'B_abspielen', 'B_vorhersage', 'B_grenzen', 'B_uebung'] },
  ];
  for (const f of faelle) {
    const { page, pannen } = await oeffnen(f.breite, f.hoehe, f.finger, '#beispiel=3&gefaltet=e&t=0.00');
    try {
      await page.focus(`#${f.reihe[0]}`);
      const gesehen = [await fokussiert(page)];
      for (let i = 1; i < f.reihe.length; ++i) {
        await page.keyboard.press('Tab');
        gesehen.push(await fokussiert(page));
      }
      assert.deepEqual(gesehen, f.reihe, f.name);
      // What the eye sees: each control in the compact order stands below the one before.
      if (f.name !== 'window') {
        const oben = await page.evaluate((ids) => {
          window.scrollTo(0, 0); // where nothing sticks yet
          return ids.map((id) => document.getElementById(id).getBoundingClientRect().top);
        }, f.reihe);
        for (let i = 1; i < oben.length; ++i) {
          if (f.reihe[i] !== 'B_abspielen') assert.ok(oben[i] >= oben[i - 1], `${f.name}: ${f.reihe[i]} below ${f.reihe[i - 1]}`);
        }
      }
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
    }
  }
});

// The on-screen keyboard, which puppeteer cannot open, as a browser meets it: either the page
// itself shrinks (a browser that resizes the page for the keyboard), or only the visual
// viewport does (the default of Chromium on Android and of Safari): then its height reads
// `tastatur` px less and it reports a resize.
function sichtVerkleinerbar() {
  const hoehe = Object.getOwnPropertyDescriptor(VisualViewport.prototype, 'height');
  Object.defineProperty(VisualViewport.prototype, 'height', {
    configurable: true,
    get() { return Math.max(0, hoehe.get.call(this) - (window.tastatur || 0)); },
  });
}

async function tastaturOeffnen(page, art, { breite, hoehe, tastatur }) {
  if (art === 'page') {
    await page.setViewport({ width: breite, height: hoehe - tastatur, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  } else {
    await page.evaluate((t) => {
      window.tastatur = t;
      visualViewport.dispatchEvent(new Event('resize'));
    }, tastatur);
  }
}

/** What the user sees while typing: the visible part, the picture's share of it, and whether the field and its error line show uncovered. */
function tippLage(page, id) {
  return page.evaluate(async (feldId) => {
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const oben = visualViewport.offsetTop;
    const unten = oben + visualViewport.height;
    const bild = document.getElementById('bild').getBoundingClientRect();
    const sichtbar = (r) => Math.max(0, Math.min(r.bottom, unten) - Math.max(r.top, oben));
    const frei = (el) => {
      const r = el.getBoundingClientRect();
      const ganz = r.top >= oben - 0.5 && r.bottom <= unten + 0.5 && r.height > 0;
      // Nothing lies over it: the point at its middle hits the element itself.
      const treffer = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return ganz && (treffer === el || el.contains(treffer));
    };
    const fehler = document.getElementById(`L_fehler_${feldId.slice(2)}`);
    return {
      sicht: visualViewport.height,
      bildHoehe: bild.height,
      bildSichtbar: sichtbar(bild),
      feld: frei(document.getElementById(feldId)),
      fehlerzeile: fehler.textContent !== '' && frei(fehler),
      fokus: document.activeElement.id,
    };
  }, id);
}

test('typing a formula on a phone with the keyboard open keeps the picture half in view with the field and its error line', async () => {
  const schirme = [
    { name: 'upright', breite: 390, hoehe: 844, tastatur: 300 },
    { name: 'sideways', breite: 844, hoehe: 390, tastatur: 190 },
  ];
  for (const schirm of schirme) {
    for (const art of ['page', 'visual viewport']) {
      const { page, pannen } = await seiteOeffnen(browser, `${adresse}#beispiel=4&gefaltet=g&t=1.00`,
        { breite: schirm.breite, hoehe: schirm.hoehe, faktor: 2, mobil: true, vorher: sichtVerkleinerbar });
      const bildVorher = await page.$eval('#bild', (b) => b.getBoundingClientRect().height);
      try {
        let offen = false;
        for (const id of ['E_e', 'E_g']) {
          const wer = `${schirm.name}, the ${art} shrunk, ${id}`;
          await tippen(page, await page.$(`#${id}`));
          if (!offen) await tastaturOeffnen(page, art, schirm);
          offen = true;
          await page.keyboard.down('Control');
          await page.keyboard.press('a');
          await page.keyboard.up('Control');
          await page.keyboard.type('3 * sinn(t)');
          const l = await tippLage(page, id);
          assert.equal(l.fokus, id, wer);
          assert.ok(l.bildSichtbar >= l.bildHoehe / 2 && l.bildSichtbar >= 0.4 * l.sicht,
            `${wer}: ${l.bildSichtbar} px of the picture's ${l.bildHoehe} on ${l.sicht} px visible`);
          assert.ok(l.feld, `${wer}: the field shows`);
          assert.ok(l.fehlerzeile, `${wer}: the error line shows`);
        }
        // Done typing: the picture takes its size again.
        await page.evaluate(() => document.activeElement.blur());
        if (art === 'page') {
          await page.setViewport({ width: schirm.breite, height: schirm.hoehe, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
        } else {
          await page.evaluate(() => { window.tastatur = 0; visualViewport.dispatchEvent(new Event('resize')); });
        }
        await page.waitForFunction((h) => Math.abs(document.getElementById('bild').getBoundingClientRect().height - h) < 1,
          { timeout: 2000 }, bildVorher).catch(() => {});
        assert.ok(Math.abs(await page.$eval('#bild', (b) => b.getBoundingClientRect().height) - bildVorher) < 1,
          `${schirm.name}, the ${art}: the picture's size again`);
        assert.deepEqual(pannen, []);
      } finally {
        await page.close();
      }
    }
  }
});
