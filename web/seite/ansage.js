// The live region: the result is announced at the pace the core sets (Ansagetakt), so
// that a key that repeats or a dragged thumb does not flood it, and the result where t
// comes to rest is always told. The canvas's name follows at the same pace: it is read
// on demand, and writing it rebuilds the page's accessibility tree.

let bildNameGezeigt = null;

// The core says what changed since its last announcement, at its pace; the canvas's name
// follows at the same pace.
function ansageZeigen(text) {
  const worte = rufen('beschreibung');
  if (worte && worte.bild !== bildNameGezeigt) {
    bildNameGezeigt = worte.bild;
    leinwand.setAttribute('aria-label', worte.bild);
  }
  if (text) ansage.textContent = text;
}

let ansageUhr = 0;
function ansageFaellig() {
  ansageUhr = 0;
  ansageZeigen(rufen('ansageFaellig', performance.now()));
}

// Once the core's call has returned, when its state is whole.
let ansageAusstehend = false;
function ansageBald() {
  if (ansageAusstehend) return;
  ansageAusstehend = true;
  queueMicrotask(() => {
    ansageAusstehend = false;
    ansagen();
  });
}

function ansagen() {
  const warten = rufen('ansageGeaendert', performance.now());
  if (warten == null) return; // the running wait announces the latest state
  clearTimeout(ansageUhr);
  if (warten === 0) ansageFaellig();
  else ansageUhr = setTimeout(ansageFaellig, warten);
}
