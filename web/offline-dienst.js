// The service worker of KIVORA_2's site: it keeps every file of one build in a cache, so
// that the page opens and works with no network (a lecture hall, a train).
//
// The site's builder (scripts/site.py) writes BAU: the build's content hash `version` and
// every file of the site with its SHA-256. A build that changes any file changes this
// script, and the browser, which compares the script's bytes with the server's on every
// visit with a network, installs the new worker.
//
// How a new build takes over: the new worker stores the new build in a cache of its own
// beside the old one, then takes over at once (skipWaiting, clients.claim) and deletes
// the old cache. At once, because a lecturer who publishes a correction expects the
// students who open the link with a network to get it; the default (wait until every tab
// of the site is closed) is seldom met on a phone, which keeps its tabs for weeks. A page
// that is already running keeps the code it has loaded; offline.js reloads it to show the
// new build if the user has not started to use it yet, otherwise the new build shows the
// next time the page is opened. The site is always served from one cache, so a page never
// gets files of two builds.

const BAU = null; // written when the site is built

const BEREICH = self.registration.scope;
// Caches are shared by every site of an origin: this site's carry its folder in the name.
const PRAEFIX = `kivora2 ${BEREICH} `;
const VORRAT = PRAEFIX + BAU.version;

async function pruefsumme(daten) {
  const summe = new Uint8Array(await crypto.subtle.digest('SHA-256', daten));
  return Array.from(summe, (b) => b.toString(16).padStart(2, '0')).join('');
}

/**
 * One file of this build as a response to store. It is taken from the browser's HTTP cache
 * if that holds these very bytes (on the first visit the page has just loaded them, so they
 * are not downloaded twice), otherwise from the server. If the server, too, has other
 * bytes (a site being published file by file), installing fails: the old build stays and
 * the next visit tries again, and no cache ever holds half of one build and half of another.
 */
async function holen(name) {
  for (const modus of ['force-cache', 'reload']) {
    const antwort = await fetch(new URL(name, BEREICH), { cache: modus });
    if (!antwort.ok) continue;
    const daten = await antwort.arrayBuffer();
    if (await pruefsumme(daten) !== BAU.dateien[name]) continue;
    // A fresh response: a redirected one may not answer a navigation.
    return new Response(daten, { headers: antwort.headers });
  }
  throw new Error(`${name}: the server does not hold this build's file`);
}

self.addEventListener('install', (ereignis) => {
  ereignis.waitUntil((async () => {
    const vorrat = await caches.open(VORRAT);
    // What an interrupted install has stored already counts: its bytes were checked.
    const fehlend = [];
    for (const name of Object.keys(BAU.dateien)) {
      if (!(await vorrat.match(new URL(name, BEREICH)))) fehlend.push(name);
    }
    await Promise.all(fehlend.map(async (name) => vorrat.put(new URL(name, BEREICH), await holen(name))));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PRAEFIX) && name !== VORRAT) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

/** The name of a request's file in BAU, or null for anything that is not this site's file. */
function dateiname(adresse) {
  const url = new URL(adresse);
  const pfad = url.origin + url.pathname; // `?lang=de` and the like ask for the same file
  if (!pfad.startsWith(BEREICH)) return null;
  let name;
  try {
    name = decodeURIComponent(pfad.slice(BEREICH.length)) || 'index.html';
  } catch {
    return null; // a malformed escape names no file of ours
  }
  return Object.hasOwn(BAU.dateien, name) ? name : null;
}

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET') return;
  const name = dateiname(anfrage.url);
  if (name === null) return;
  ereignis.respondWith((async () => {
    const gespeichert = await (await caches.open(VORRAT)).match(new URL(name, BEREICH));
    // Only if the browser has dropped the cache (low storage): the network as without us.
    return gespeichert || fetch(anfrage);
  })());
});
