// What a user does on the page, by role and accessible name, shared by the test files
// that drive it in Chromium and in Firefox: choose an example, fold a signal, move the
// track bar, press a key with Ctrl.

export const GEFALTET = {
  e: 'das Eingangs-Signal e ( t )',
  g: 'die Einheits-Impuls-Antwort EIA g ( t )', // names are whitespace-normalised
};

export async function strg(page, taste) {
  await page.keyboard.down('Control');
  await page.keyboard.press(taste);
  await page.keyboard.up('Control');
}

/** Picks " Nr. `nummer`" from the open list; 0 types a text that names no example. */
export async function beispielWaehlen(page, nummer) {
  if (nummer === 0) {
    await page.focus('aria/Beispiel[role="combobox"]');
    await strg(page, 'a');
    await page.keyboard.type('x');
    return;
  }
  await (await page.$('aria/Beispiele zeigen[role="button"]')).click();
  await (await page.waitForSelector(`aria/Nr. ${nummer}[role="option"]`, { visible: true })).click();
}

export async function faltungWaehlen(page, signal) {
  if (signal !== 'none') await (await page.$(`aria/${GEFALTET[signal]}[role="radio"]`)).click();
}

/** Puts the track bar at `position` the way a drag ends there: one input event. */
export async function zeitSetzen(page, position) {
  const regler = await page.$('aria/Zeit t[role="slider"]');
  await regler.evaluate((r, p) => {
    if (Number(r.value) === p) return;
    r.value = String(p);
    r.dispatchEvent(new Event('input', { bubbles: true }));
  }, position);
}

/**
 * Reaches a state on a fresh page by the renderer's sequence: the colour switch, the
 * example, the folded signal, the track bar. The sequence matters: a redraw starts with
 * the pen that the previous one left, which draws the background's outline.
 */
export async function zustandHerstellen(page, { beispiel, klappen, position, dunkel }) {
  if (dunkel) await strg(page, 'i');
  await beispielWaehlen(page, beispiel);
  await faltungWaehlen(page, klappen);
  if (klappen !== 'none') await zeitSetzen(page, position);
}
