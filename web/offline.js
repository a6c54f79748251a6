// Keeps the site for use without a network: registers the service worker (offline-dienst.js)
// once the page has loaded, so that storing the site never delays the first picture.
// Browsers allow a service worker only in a secure context (https, or http on localhost or
// 127.0.0.1); elsewhere the page works as before, only not offline. Nothing else on the
// page depends on this module.

if ('serviceWorker' in navigator && window.isSecureContext) {
  // A page that a worker served when it loaded, and that a newer build's worker takes over
  // while the user has not yet used it, reloads itself to show that build (a correction the
  // lecturer has published); once it is in use it is left alone, and the new build shows
  // the next time the page is opened.
  const bedient = navigator.serviceWorker.controller !== null;
  let benutzt = false;
  const merken = () => { benutzt = true; };
  for (const art of ['keydown', 'pointerdown', 'touchstart']) {
    window.addEventListener(art, merken, { capture: true, once: true, passive: true });
  }
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (bedient && !benutzt) location.reload();
  });

  const anmelden = () => {
    navigator.serviceWorker.register('offline-dienst.js').catch((fehler) => {
      // Not fatal: the page runs on; it only is not kept for offline use.
      console.warn('KIVORA_2: kept without offline use:', fehler);
    });
  };
  if (document.readyState === 'complete') anmelden();
  else window.addEventListener('load', anmelden, { once: true });
}
