// Pictures for the comparisons: BMP files decoded to RGBA, and the off-screen renderer's
// picture of a state with the result text it printed.

import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const ausfuehren = promisify(execFile);

/** Decodes an uncompressed 24- or 32-bit BMP into { breite, hoehe, bits, rgba }; throws on anything else. */
export function bmpLesen(daten) {
  const fehler = (was) => { throw new Error(`not a valid BMP: ${was}`); };
  if (daten.length < 54 || daten.toString('latin1', 0, 2) !== 'BM') fehler('signature');
  if (daten.readUInt32LE(2) !== daten.length) fehler(`file size field ${daten.readUInt32LE(2)} ≠ ${daten.length}`);
  const anfang = daten.readUInt32LE(10);
  const kopf = daten.readUInt32LE(14);
  if (kopf < 40) fehler('header size');
  const breite = daten.readInt32LE(18);
  const hoeheRoh = daten.readInt32LE(22);
  const bits = daten.readUInt16LE(28);
  if (daten.readUInt16LE(26) !== 1) fehler('planes');
  if (daten.readUInt32LE(30) !== 0) fehler('compressed');
  if (bits !== 24 && bits !== 32) fehler(`${bits} bits per pixel`);
  const hoehe = Math.abs(hoeheRoh);
  const zeile = Math.ceil((breite * bits) / 32) * 4;
  if (breite <= 0 || hoehe === 0 || anfang + zeile * hoehe > daten.length) fehler('pixel data too short');
  const rgba = Buffer.alloc(breite * hoehe * 4);
  const b = bits / 8;
  for (let y = 0; y < hoehe; ++y) {
    const quelle = anfang + (hoeheRoh > 0 ? hoehe - 1 - y : y) * zeile;
    for (let x = 0; x < breite; ++x) {
      const q = quelle + x * b;
      const z = (y * breite + x) * 4;
      rgba[z] = daten[q + 2];
      rgba[z + 1] = daten[q + 1];
      rgba[z + 2] = daten[q];
      rgba[z + 3] = 255;
    }
  }
  return { breite, hoehe, bits, rgba };
}

/**
 * First differing pixel of two RGBA pictures (alpha ignored), or null when they are equal.
 * `ohneRahmen` n leaves out the first n columns and rows.
 */
export function ersterUnterschied(a, b, { ohneRahmen = 0 } = {}) {
  if (a.breite !== b.breite || a.hoehe !== b.hoehe) return `size ${a.breite}×${a.hoehe} ≠ ${b.breite}×${b.hoehe}`;
  let anzahl = 0;
  let erster = null;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (ohneRahmen && ((i / 4) % a.breite < ohneRahmen || i / 4 / a.breite < ohneRahmen)) continue;
    if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
      if (!erster) {
        const p = i / 4;
        erster = `(${p % a.breite}, ${Math.floor(p / a.breite)}): ${[...a.rgba.subarray(i, i + 3)]} ≠ ${[...b.rgba.subarray(i, i + 3)]}`;
      }
      ++anzahl;
    }
  }
  return erster && `${anzahl} pixels differ, first at ${erster}`;
}

/**
 * The renderer's picture of a state: { breite, hoehe, rgba, ergebnis } where ergebnis is the
 * result text that diagram 4 printed ('' when none). `trenner` ',' renders under a German locale;
 * `vorhersage` with the prediction on; `e` and `g` are the own signals' formulas (example 4);
 * `textsprache` 'en' renders the English texts.
 */
export async function rendererBild(renderer, { beispiel, klappen, position, dunkel = false, vorhersage = false, grenzen = false, faktor = 1, trenner = ',', e, g, textsprache }) {
  const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'kivora2-render-'));
  try {
    const bild = path.join(ordner, 'bild.bmp');
    const spur = path.join(ordner, 'spur.tsv');
    const argumente = ['--example', String(beispiel), '--fold', klappen, '--position', String(position),
      '--scale', String(faktor), '--picture', '--trace', spur, '--output', bild];
    if (dunkel) argumente.push('--dark');
    if (vorhersage) argumente.push('--predict');
    if (grenzen) argumente.push('--limits');
    if (e !== undefined) argumente.push('--e', e);
    if (g !== undefined) argumente.push('--g', g);
    if (textsprache) argumente.push('--lang', textsprache);
    const umgebung = { ...process.env, LC_ALL: trenner === ',' ? 'de_DE.UTF-8' : 'C', QT_QPA_PLATFORM: 'offscreen' };
    await ausfuehren(renderer, argumente, { env: umgebung });
    const decodiert = bmpLesen(await fs.readFile(bild));
    const texte = (await fs.readFile(spur, 'utf8')).split('\n')
      .filter((z) => z.startsWith('TextOut\t')).map((z) => z.split('\t').at(-1));
    return { ...decodiert, ergebnis: texte.find((t) => t.startsWith('a(t = ')) ?? '' };
  } finally {
    await fs.rm(ordner, { recursive: true, force: true });
  }
}
