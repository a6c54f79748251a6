// Keeps the site for use without a network: registers the service worker (offline-dienst.js)
// once the page has loaded, so that storing the site never delays the first picture.
// Browsers allow a service worker only in a secure context (https, or http on localhost or
// 127.0.0.1); elsewhere the page works as before, only not offline. Nothing else on the
// page depends on this module.

// The build this page was loaded from; its worker stores it in the cache of this name.
const BAU_VERSION = null; // written when the site is built

if ('serviceWorker' in navigator && window.isSecureContext) {
  // A page loaded from a stored build that a newer build's worker has replaced since (its
  // cache is gone) reloads itself to show the newer one, a correction the lecturer has
  // published, as long as the user has not started to use it; once in use it is left
  // alone, and the new build shows the next time the page is opened. Checked when a worker
  // is ready and whenever another takes over, so the order of the two does not matter.
  let benutzt = false;
  const merken = () => { benutzt = true; };
  for (const art of ['keydown', 'pointerdown', 'touchstart']) {
    window.addEventListener(art, merken, { capture: true, once: true, passive: true });
  }
  // A worker controls pages from the moment it activates, before it has deleted the older
  // caches: the check waits until it is done.
  const aktiviert = (arbeiter) => new Promise((fertig) => {
    const fertigWenn = () => {
      if (arbeiter.state !== 'activated' && arbeiter.state !== 'redundant') return false;
      arbeiter.removeEventListener('statechange', fertigWenn);
      fertig();
      return true;
    };
    if (!fertigWenn()) arbeiter.addEventListener('statechange', fertigWenn);
  });
  const pruefen = async () => {
    const registrierung = await navigator.serviceWorker.ready;
    await aktiviert(registrierung.active);
    if (benutzt || BAU_VERSION === null) return;
    if (await caches.has(`kivora2 ${registrierung.scope} ${BAU_VERSION}`)) return;
    // Once per build and tab: should the browser have dropped the cache, no reload loop.
    const schluessel = 'kivora2 neu geladen';
    if (sessionStorage.getItem(schluessel) === BAU_VERSION) return;
    sessionStorage.setItem(schluessel, BAU_VERSION);
    location.reload();
  };
  navigator.serviceWorker.addEventListener('controllerchange', pruefen);
  pruefen();

  const anmelden = () => {
    navigator.serviceWorker.register('offline-dienst.js').catch((fehler) => {
      // Not fatal: the page runs on; it only is not kept for offline use.
      console.warn('KIVORA_2: kept without offline use:', fehler);
    });
  };
  if (document.readyState === 'complete') anmelden();
  else window.addEventListener('load', anmelden, { once: true });
}
