// Exercises on the page, in headless Chromium, driven by role and name: a series from the
// toggle through "Prüfen", "Nächste Aufgabe" and once back by "Vorige Aufgabe" to its
// summary; the series' link opening
// the same exercise with the pairs the native generator makes (the renderer's key); a
// reload of the tab keeping the check; a bad seed passed over with one warning.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

import { bereit, seiteOeffnen } from './browser.mjs';
import { RENDERER, seitenUmgebung } from './umgebung.mjs';

const umgebung = seitenUmgebung();

const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);

test('a series from the toggle through each exercise to its summary', async () => {
  const { page, pannen } = await seiteOeffnen(umgebung.browser, umgebung.mitFragment('#beispiel=1&gefaltet=g'));
  try {
    assert.equal(await page.$('aria/Nächste Aufgabe[role="button"]'), null);
    const schalter = await page.$('aria/Übung[role="button"]');
    await schalter.click();
    assert.equal(await schalter.evaluate((b) => b.getAttribute('aria-pressed')), 'true');
    assert.equal(await page.$eval('#B_vorhersage', (b) => b.getAttribute('aria-pressed')), 'true');
    const titel = await text(page, 'L_uebung_titel');
    const same = titel.match(/^Aufgabe 1 von 5, Serie (\d+)$/)?.[1];
    assert.ok(same, titel);
    assert.match(await text(page, 'L_uebung_formeln'), /^e\(t\) = .+\ng\(t\) = .+$/);
    const link = await page.$('aria/Link zur Serie[role="link"]');
    assert.ok(link);
    assert.match(await link.evaluate((a) => a.href), new RegExp(`#uebung=${same}&v=1$`));
    await page.waitForFunction((s) => document.getElementById('ansage').textContent.startsWith(`Aufgabe 1 von 5, Serie ${s}.`),
      { timeout: 5000 }, same);

    // Ctrl+P does nothing before "Prüfen", and says so.
    await page.keyboard.down('Control');
    await page.keyboard.press('p');
    await page.keyboard.up('Control');
    assert.equal(await page.$eval('#B_vorhersage', (b) => b.getAttribute('aria-pressed')), 'true');
    await page.waitForFunction(() => document.getElementById('ansage').textContent.includes('bis die Aufgabe geprüft ist'),
      { timeout: 5000 });

    const weiter = await page.$('aria/Nächste Aufgabe[role="button"]');
    const zurueck = () => page.$('aria/Vorige Aufgabe[role="button"]');
    for (let nr = 1; nr <= 5; ++nr) {
      assert.equal(await text(page, 'L_uebung_titel'), `Aufgabe ${nr} von 5, Serie ${same}`);
      if (nr === 1) {
        assert.equal(await zurueck(), null);
        const beginn = await page.$('aria/Beginn[role="textbox"]');
        await beginn.focus();
        await page.keyboard.type('keiner');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('L_urteil').textContent.startsWith('Vorhersage geprüft: 0 von 4'),
          { timeout: 5000 });
      } else {
        assert.equal(await page.evaluate(() => document.activeElement.id), 'E_beginn'); // on with the focus there
      }
      if (nr === 2) {
        // Back to the first: shown as it was checked, the focus on the way on.
        await (await zurueck()).click();
        assert.equal(await text(page, 'L_uebung_titel'), `Aufgabe 1 von 5, Serie ${same}`);
        assert.equal(await page.$eval('#E_beginn', (e) => e.value), 'keiner');
        await page.waitForFunction(() => document.getElementById('L_urteil').textContent.startsWith('Vorhersage geprüft: 0 von 4'),
          { timeout: 5000 });
        assert.equal(await page.evaluate(() => document.activeElement.id), 'B_naechste');
        assert.equal(await zurueck(), null);
        await weiter.click();
        assert.equal(await text(page, 'L_uebung_titel'), `Aufgabe 2 von 5, Serie ${same}`);
      }
      await weiter.click();
    }
    assert.equal(await text(page, 'L_uebung_titel'), 'Serie beendet: 0 von 20 Zahlen richtig.');
    assert.equal(await weiter.evaluate((b) => b.textContent), 'Neue Serie');
    assert.ok(await zurueck(), 'the summary goes back to the last exercise');
    await page.waitForFunction(() => document.getElementById('ansage').textContent.startsWith('Serie beendet: 0 von 20'),
      { timeout: 5000 });

    // The toggle again leaves the series: the page as before it.
    await schalter.click();
    assert.equal(await page.$('aria/Nächste Aufgabe[role="button"]'), null);
    assert.equal(await page.$eval('#P_uebung', (e) => e.hidden), true);
    assert.equal(await page.$eval('#B_vorhersage', (b) => b.getAttribute('aria-pressed')), 'false');
    await page.waitForFunction(() => !location.hash.includes('uebung='), { timeout: 5000 });
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('the link opens the same exercise as natively, and a reload keeps its check', async () => {
  const { stdout } = await promisify(execFile)(RENDERER, ['--exercise', '42', '--key'],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  const [, e, g] = stdout.split('\n')[1].match(/^Aufgabe 2: e\(t\) = (.*); g\(t\) = (.*?); Beginn/);
  const { page, pannen } = await seiteOeffnen(umgebung.browser, umgebung.mitFragment('#uebung=42&nr=2&gefaltet=e'));
  try {
    assert.equal(await text(page, 'L_uebung_titel'), 'Aufgabe 2 von 5, Serie 42');
    assert.equal(await text(page, 'L_uebung_formeln'), `e(t) = ${e}\ng(t) = ${g}`);
    const beginn = await page.$('aria/Beginn[role="textbox"]');
    await beginn.type('0,5');
    await (await page.$('aria/Prüfen[role="button"]')).click();
    await page.waitForFunction(() => document.getElementById('L_urteil').textContent !== '', { timeout: 5000 });
    const urteil = await text(page, 'L_urteil');
    await page.waitForFunction(() => location.hash.includes('uebung=42') && location.hash.includes('nr=2'), { timeout: 5000 });
    await page.reload({ waitUntil: 'load' });
    await bereit(page);
    assert.equal(await text(page, 'L_uebung_titel'), 'Aufgabe 2 von 5, Serie 42');
    assert.equal(await page.$eval('#E_beginn', (f) => f.value), '0,5');
    assert.equal(await text(page, 'L_urteil'), urteil);
    // Kept for this tab only.
    assert.equal(await page.evaluate(() => localStorage.length), 0);
    assert.deepEqual(pannen, []);
  } finally {
    await page.close();
  }
});

test('a bad seed or number is one warning, and the page starts as without it', async () => {
  for (const fragment of ['#uebung=0&beispiel=2', '#uebung=42&nr=6&beispiel=2']) {
    const page = await umgebung.browser.newPage();
    const warnungen = [];
    page.on('console', (m) => { if (m.type() === 'warn' || m.type() === 'warning') warnungen.push(m.text()); });
    try {
      await page.setViewport({ width: 1018, height: 740 });
      await page.goto(umgebung.mitFragment(fragment), { waitUntil: 'load' });
      await bereit(page);
      assert.equal(warnungen.length, 1, fragment);
      assert.match(warnungen[0], /"(uebung=0|nr=6)"/);
      assert.equal(await page.$eval('#P_uebung', (e) => e.hidden), true);
      assert.equal(await page.$eval('#B_uebung', (b) => b.getAttribute('aria-pressed')), 'false');
      assert.equal(await page.$eval('#CB_bsp_feld', (f) => f.value), ' Nr. 2');
    } finally {
      await page.close();
    }
  }
});
