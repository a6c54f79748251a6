// The live region: the result is announced at the pace the core sets (Ansagetakt), so
// that a key that repeats or a dragged thumb does not flood it, and the result where t
// comes to rest is always told. The canvas's name follows at the same pace: it is read
// on demand, and writing it rebuilds the page's accessibility tree.

let bildNameGezeigt = null;

// What the core says is due now: its words (empty: nothing new) and the picture's name.
function ansageZeigen(worte) {
  if (!worte) return;
  if (worte.bild !== bildNameGezeigt) {
    bildNameGezeigt = worte.bild;
    leinwand.setAttribute('aria-label', worte.bild);
  }
  if (worte.text) ansage.textContent = worte.text;
}

let ansageUhr = 0;
function ansageFaellig() {
  ansageUhr = 0;
  ansageZeigen(rufen('ansageFaellig'));
}

// The core's answer after a change: a new wait replaces the running one; a wait of 0 is
// over, and its words are in the answer.
function ansageBeantworten(ansage) {
  clearTimeout(ansageUhr);
  ansageUhr = 0;
  if (ansage.warten === 0) ansageZeigen(ansage);
  else ansageUhr = setTimeout(ansageFaellig, ansage.warten);
}
