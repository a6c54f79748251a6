// The published site in headless Chromium: light (the faces are subsets that still hold
// every character the page shows), installable (manifest, icons, service worker), and kept
// for use with no network, until a newer build replaces it. Needs the built site
// (KIVORA_SITE, default build-web/site) and the renderer (KIVORA_RENDER, default
// build/kivora2-render).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { bereit, browserStarten, leinwandPixel, seiteOeffnen } from './browser.mjs';
import { ersterUnterschied, rendererBild } from './bilder.mjs';
import { dienen } from './server.mjs';

const ausfuehren = promisify(execFile);
const oben = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.KIVORA_SITE || path.join(oben, 'build-web/site');
const RENDERER = process.env.KIVORA_RENDER || path.join(oben, 'build/kivora2-render');

let browser;

before(async () => {
  browser = await browserStarten();
});

after(async () => {
  await browser?.close();
});

/** A server of `wurzel` on `port` (0: a free one) that can be stopped with its connections. */
async function server(wurzel, port = 0) {
  const { server: s, adresse } = await dienen(wurzel, port);
  return {
    adresse,
    port: Number(new URL(adresse).port),
    stoppen: () => new Promise((fertig) => { s.close(fertig); s.closeAllConnections(); }),
  };
}

async function cdpSenden(page, befehle) {
  const cdp = await page.createCDPSession();
  try {
    const antworten = [];
    for (const [befehl, parameter] of befehle) antworten.push(await cdp.send(befehl, parameter));
    return antworten;
  } finally {
    await cdp.detach();
  }
}

/** Waits until the service worker has stored the site and controls the page. */
async function gespeichert(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
}

const vorraete = (page) => page.evaluate(() => caches.keys());

/** The build's content hash that the site's worker names its cache with. */
async function bauVersion(site) {
  const text = await fs.readFile(path.join(site, 'offline-dienst.js'), 'utf8');
  return text.match(/"version": "([0-9a-f]+)"/)[1];
}

// --- light and installable --------------------------------------------------------------

describe('the site is light and installable', () => {
  let dienst;
  before(async () => { dienst = await server(SITE); });
  after(async () => { await dienst.stoppen(); });

  test('every character the page shows comes from the two subset faces, none from another face', async () => {
    const { page, pannen } = await seiteOeffnen(browser, dienst.adresse);
    try {
      await cdpSenden(page, [['Browser.setDownloadBehavior', { behavior: 'deny' }]]);
      const texte = [];
      const sammeln = async () => texte.push(await page.evaluate(() => [
        document.getElementById('buehne').textContent, document.getElementById('M_bsp').value,
        document.getElementById('CB_bsp_feld').value, document.getElementById('dialog').textContent,
      ].join('\n')));
      for (const nummer of [1, 2, 3]) {
        await (await page.$('aria/Beispiele zeigen[role="button"]')).click();
        await (await page.waitForSelector(`aria/Nr. ${nummer}[role="option"]`, { visible: true })).click();
        await sammeln();
      }
      await page.keyboard.down('Control');
      await page.keyboard.press('s');
      await page.keyboard.up('Control');
      await page.waitForSelector('aria/Bestätigen[role="dialog"]', { visible: true });
      await sammeln();
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('dialog_text').textContent.includes('KIVORA_2'));
      await sammeln();
      await page.keyboard.press('Enter');
      const alles = texte.join('\n');
      assert.match(alles, /Möchten Sie/);

      // Every text in one probe per face, with the symbols of the four dialog kinds; Chromium
      // tells which fonts drew a node's text.
      await page.evaluate((text) => {
        const symbole = ['information', 'bestaetigung', 'warnung', 'fehler'].map((art) => {
          const s = document.createElement('div');
          s.className = `dialog-symbol ${art}`;
          document.body.append(s);
          const inhalt = getComputedStyle(s, '::after').content.replace(/^"|"$/g, '');
          s.remove();
          return inhalt;
        }).join('');
        for (const [id, familie] of [['probe_sans', 'Kivora Sans'], ['probe_mono', 'Kivora Mono']]) {
          const probe = document.createElement('div');
          probe.id = id;
          probe.style.cssText = `font: 13px "${familie}"; white-space: pre`;
          probe.textContent = text + symbole;
          document.body.append(probe);
        }
      }, alles);
      for (const [selektor, familie] of [['#probe_sans', 'Kivora Sans'], ['#probe_mono', 'Kivora Mono']]) {
        const cdp = await page.createCDPSession();
        await cdp.send('DOM.enable');
        await cdp.send('CSS.enable');
        const { root } = await cdp.send('DOM.getDocument');
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: selektor });
        const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
        await cdp.detach();
        assert.deepEqual(fonts.map((f) => [f.familyName, f.isCustomFont]), [[familie, true]],
          `${familie}: ${JSON.stringify(fonts)}`);
      }
      // The full TrueType faces are never loaded.
      assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
        .map((r) => r.name).filter((n) => /\.(ttf|otf)$/.test(n))), []);
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
    }
  });

  test('the manifest and the worker make the page installable; the icons are the program\'s icon scaled', async () => {
    const { page, pannen } = await seiteOeffnen(browser, dienst.adresse);
    try {
      await gespeichert(page);
      const [{ errors, data }, { installabilityErrors }] = await cdpSenden(page, [
        ['Page.getAppManifest', {}], ['Page.getInstallabilityErrors', {}]]);
      assert.deepEqual(errors, []);
      assert.deepEqual(installabilityErrors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, 'KIVORA_2 Faltungsintegral');
      assert.equal(manifest.display, 'standalone');
      assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
      // Relative, so that the site works from any folder it is published in.
      assert.deepEqual([manifest.start_url, manifest.scope], ['./', './']);
      assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);

      // Each icon pixel is a square block of the 32 × 32 icon's pixel: scaled, not smoothed.
      const symbol = `data:image/png;base64,${(await fs.readFile(path.join(oben, 'desktop/resources/kivora2.png'))).toString('base64')}`;
      for (const { src, sizes } of manifest.icons) {
        const groesse = Number(sizes.split('x')[0]);
        const abweichung = await page.evaluate(async (klein, gross, n) => {
          const pixel = async (quelle) => {
            const bild = new Image();
            bild.src = quelle;
            await bild.decode();
            const c = new OffscreenCanvas(bild.naturalWidth, bild.naturalHeight);
            const g = c.getContext('2d');
            g.drawImage(bild, 0, 0);
            return { b: bild.naturalWidth, d: g.getImageData(0, 0, c.width, c.height).data };
          };
          const a = await pixel(klein);
          const z = await pixel(gross);
          if (z.b !== n) return `width ${z.b}`;
          for (let y = 0; y < n; ++y) {
            for (let x = 0; x < n; ++x) {
              const i = (y * n + x) * 4;
              const j = (Math.floor(y * 32 / n) * 32 + Math.floor(x * 32 / n)) * 4;
              for (let k = 0; k < 4; ++k) if (z.d[i + k] !== a.d[j + k]) return `(${x}, ${y})`;
            }
          }
          return null;
        }, symbol, src, groesse);
        assert.equal(abweichung, null, `${src} differs from the icon at ${abweichung}`);
      }
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
    }
  });
});

// --- offline, and the next build --------------------------------------------------------

describe('the site is kept for use without a network', () => {
  test('after one visit the page opens with no network and a track-bar step draws the picture', async () => {
    const dienst = await server(SITE);
    const { page, pannen } = await seiteOeffnen(browser, dienst.adresse);
    try {
      await gespeichert(page);
      assert.deepEqual(await vorraete(page), [`kivora2 ${dienst.adresse} ${await bauVersion(SITE)}`]);
      // No network at all: the page is offline and the server is gone.
      await page.setOfflineMode(true);
      await dienst.stoppen();
      const nichtVomDienst = [];
      page.on('response', (r) => { if (!r.fromServiceWorker()) nichtVomDienst.push(r.url()); });
      await page.reload({ waitUntil: 'load' });
      await bereit(page);

      await (await page.$('aria/Beispiele zeigen[role="button"]')).click();
      await (await page.waitForSelector('aria/Nr. 3[role="option"]', { visible: true })).click();
      await (await page.$('aria/das Eingangs-Signal e ( t )[role="radio"]')).click();
      const regler = await page.waitForSelector('aria/Zeit t[role="slider"]', { visible: true });
      await regler.focus();
      await page.keyboard.press('ArrowRight');
      assert.equal(await regler.evaluate((r) => r.value), '1');
      assert.equal(ersterUnterschied(await leinwandPixel(page),
        await rendererBild(RENDERER, { beispiel: 3, klappen: 'e', position: 1 })), null);
      assert.deepEqual(nichtVomDienst, []);
      assert.deepEqual(pannen, []);
    } finally {
      await page.close();
      await dienst.stoppen();
    }
  });

  test('a newer build replaces the stored one on the next visit; a half-published one does not', async () => {
    const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-bauten-'));
    const neu = path.join(ordner, 'neu');
    const halb = path.join(ordner, 'halb');
    let dienst = null;
    // A context of its own: its caches and workers are this test's alone.
    const kontext = await browser.createBrowserContext();
    const besuchen = async (wurzel, { warten = true } = {}) => {
      dienst = await server(wurzel, dienst?.port ?? 0);
      const page = await kontext.newPage();
      await page.goto(dienst.adresse, { waitUntil: 'load' });
      if (warten) await bereit(page);
      return page;
    };
    try {
      // The next build: one file changed, the worker written anew for it.
      await fs.cp(SITE, neu, { recursive: true });
      const html = await fs.readFile(path.join(neu, 'index.html'), 'utf8');
      await fs.writeFile(path.join(neu, 'index.html'), html.replace('<title>', '<meta name="kivora-bau" content="neu">\n<title>'));
      await ausfuehren('/usr/bin/python3', [path.join(oben, 'scripts/site.py'), 'dienst', neu]);
      // Half published: the new worker is there, index.html still the old one.
      await fs.cp(neu, halb, { recursive: true });
      await fs.copyFile(path.join(SITE, 'index.html'), path.join(halb, 'index.html'));
      const [alt, nachher] = [await bauVersion(SITE), await bauVersion(neu)];
      assert.notEqual(alt, nachher);
      const markiert = (page) => page.evaluate(() => document.querySelector('meta[name="kivora-bau"]') !== null);

      let page = await besuchen(SITE);
      await gespeichert(page);
      await page.close();
      await dienst.stoppen();
      const name = (version) => `kivora2 ${dienst.adresse} ${version}`;

      // The half-published site fails the new worker's check: the old build stays in use.
      page = await besuchen(halb);
      await page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        await r.update().catch(() => {}); // a failed install may reject it: expected here
        while (r.installing || r.waiting) await new Promise((weiter) => setTimeout(weiter, 50));
      });
      assert.equal(await markiert(page), false);
      assert.ok((await vorraete(page)).includes(name(alt)), 'the old build is still stored');
      await page.reload({ waitUntil: 'load' });
      await bereit(page);
      assert.equal(await markiert(page), false);
      await page.close();
      await dienst.stoppen();

      // The whole new build: the page that opened from the old cache is taken over and,
      // untouched, reloads into the new build; the old cache is gone.
      page = await besuchen(neu, { warten: false });
      // The page reloads by itself: a wait that the reload interrupts starts again.
      const ende = Date.now() + 30000;
      for (;;) {
        try {
          await page.waitForFunction(() => document.querySelector('meta[name="kivora-bau"]') !== null
            && document.querySelector('#buehne:not([aria-busy])') !== null, { polling: 100, timeout: 30000 });
          break;
        } catch (fehler) {
          if (Date.now() > ende) throw fehler;
        }
      }
      assert.deepEqual(await vorraete(page), [name(nachher)]);
      const antwort = await page.evaluate(() => fetch('index.html').then((r) => r.text()));
      assert.match(antwort, /kivora-bau/);
      await page.close();
    } finally {
      await kontext.close();
      await dienst?.stoppen();
      await fs.rm(ordner, { recursive: true, force: true });
    }
  });
});
