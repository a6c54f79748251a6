// A small static file server for the site, bound to 127.0.0.1: WebAssembly goes out as
// application/wasm so that the browser compiles it while it streams in. Used by the
// tests and the benchmark (a free port), and by scripts/web.sh (port 8080).
//
//   node server.mjs SITE [PORT]

import http from 'node:http';
import fs from 'node:fs/promises';
import path from 'node:path';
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

/** Serves the folder `wurzel`; resolves to { server, adresse } once it listens. */
export function dienen(wurzel, port = 0) {
  const basis = path.resolve(wurzel);
  const server = http.createServer(async (anfrage, antwort) => {
    try {
      const pfad = decodeURIComponent(new URL(anfrage.url, 'http://127.0.0.1').pathname);
      let datei = path.join(basis, pfad);
      // Nothing outside the site's folder is served.
      if (datei !== basis && !datei.startsWith(basis + path.sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
      if ((await fs.stat(datei)).isDirectory()) datei = path.join(datei, 'index.html');
      const inhalt = await fs.readFile(datei);
      antwort.writeHead(200, {
        'Content-Type': ARTEN[path.extname(datei).toLowerCase()] || 'application/octet-stream',
        'Content-Length': inhalt.length,
        'Cache-Control': 'no-cache',
      });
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
