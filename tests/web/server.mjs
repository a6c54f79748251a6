// A small static file server for the site, bound to 127.0.0.1: WebAssembly goes out as
// application/wasm so that the browser compiles it while it streams in, and the text, the
// scripts and the WebAssembly go out compressed (gzip) to a browser that accepts it, as a
// web server configured as the README says sends them. Used by the tests and the benchmark
// (a free port), and by scripts/web.sh (port 8080).
//
//   node server.mjs SITE [PORT]

import http from 'node:http';
import fs from 'node:fs/promises';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const ARTEN = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json',
  '.ico': 'image/x-icon',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Types worth compressing: the fonts and pictures are compressed already.
const KOMPRIMIERBAR = new Set(['.html', '.css', '.mjs', '.js', '.wasm', '.webmanifest', '.txt', '.ico']);

/** Serves the folder `wurzel`; resolves to { server, adresse } once it listens. */
export function dienen(wurzel, port = 0) {
  const basis = path.resolve(wurzel);
  const gepackt = new Map(); // file → { mtime, daten }: each file is compressed once per change
  const server = http.createServer(async (anfrage, antwort) => {
    try {
      const pfad = decodeURIComponent(new URL(anfrage.url, 'http://127.0.0.1').pathname);
      let datei = path.join(basis, pfad);
      // Nothing outside the site's folder is served.
      if (datei !== basis && !datei.startsWith(basis + path.sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
      if ((await fs.stat(datei)).isDirectory()) datei = path.join(datei, 'index.html');
      let inhalt = await fs.readFile(datei);
      const endung = path.extname(datei).toLowerCase();
      const kopf = {
        'Content-Type': ARTEN[endung] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      if (KOMPRIMIERBAR.has(endung) && /\bgzip\b/.test(anfrage.headers['accept-encoding'] || '')) {
        const { mtimeMs } = await fs.stat(datei);
        let eintrag = gepackt.get(datei);
        if (!eintrag || eintrag.mtime !== mtimeMs) {
          eintrag = { mtime: mtimeMs, daten: zlib.gzipSync(inhalt, { level: 9 }) };
          gepackt.set(datei, eintrag);
        }
        inhalt = eintrag.daten;
        kopf['Content-Encoding'] = 'gzip';
      }
      kopf['Content-Length'] = inhalt.length;
      antwort.writeHead(200, kopf);
      antwort.end(anfrage.method === 'HEAD' ? undefined : inhalt);
    } catch (fehler) {
      antwort.writeHead(fehler.code === 'ENOENT' || fehler.code === 'ENOTDIR' ? 404 : 500, { 'Content-Type': 'text/plain' });
      antwort.end('nicht gefunden\n');
    }
  });
  return new Promise((fertig, fehlgeschlagen) => {
    server.once('error', fehlgeschlagen);
    server.listen(port, '127.0.0.1', () => {
      fertig({ server, adresse: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [wurzel, port = '8080'] = process.argv.slice(2);
  if (!wurzel) {
    console.error('usage: node server.mjs SITE [PORT]');
    process.exit(2);
  }
  const { adresse } = await dienen(wurzel, Number(port));
  console.log(`KIVORA_2: ${adresse}`);
}
