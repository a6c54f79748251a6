// What a page test needs around it: the built site served on a free port and one headless
// Chromium for all the tests of its file, started before the first and gone after the last;
// the paths of the site and of the renderer (KIVORA_SITE and KIVORA_RENDER name others).

import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserStarten } from './browser.mjs';
import { dienen } from './server.mjs';

const oben = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.KIVORA_SITE || path.join(oben, 'build-web/site');
export const RENDERER = process.env.KIVORA_RENDER || path.join(oben, 'build/kivora2-render');

/**
 * Registers the file's set-up and tear-down. The object returned holds `browser` and the
 * site's `adresse` once the set-up has run, and makes the site's address with a fragment.
 */
export function seitenUmgebung() {
  const umgebung = {
    browser: null,
    adresse: null,
    /** The site's address with `fragment` ("#beispiel=3&gefaltet=e"). */
    mitFragment(fragment) {
      const url = new URL(umgebung.adresse);
      url.hash = fragment;
      return url.href;
    },
  };
  let server;
  before(async () => {
    ({ server, adresse: umgebung.adresse } = await dienen(SITE));
    umgebung.browser = await browserStarten();
  });
  after(async () => {
    await umgebung.browser?.close();
    server?.close();
  });
  return umgebung;
}
