// The folding group and the track bar.

// The track bar's range and page step, from the window's description.
const { anfang: ZEIT_MIN, ende: ZEIT_MAX, seitenschritt: ZEIT_SEITE } = aufbau.zeitbereich;

gruppe.addEventListener('change', (e) => {
  const i = radios.indexOf(e.target);
  if (i >= 0 && e.target.checked) rufen('klappenGewaehlt', i);
});

// The track bar's width and its thumb's, in its own CSS px: the window's 525 and 13, or the
// compact arrangement's. Read from the layout, which a transform does not change, and kept
// until the track bar's size or the arrangement changes, so that a step writes the fill
// without reading the layout first.
let reglerMasseStand = null;

function reglerMasse() {
  if (reglerMasseStand) return reglerMasseStand;
  const daumen = parseFloat(getComputedStyle(regler).getPropertyValue('--daumen')) || 13;
  const masse = { breite: regler.clientWidth, daumen };
  if (masse.breite > 0) reglerMasseStand = masse; // a hidden track bar has no measures yet
  return masse;
}

new ResizeObserver(() => {
  reglerMasseStand = null;
  reglerFuellen();
}).observe(regler);

/** The thumb's centre for the track bar's value, in its own CSS px. */
function daumenMitte({ breite, daumen }) {
  const anteil = (Number(regler.value) - ZEIT_MIN) / (ZEIT_MAX - ZEIT_MIN);
  return daumen / 2 + anteil * (breite - daumen);
}

let reglerAnteil = '';
let fuellenBald = 0;

// The track's filled part follows the thumb at the next frame, the first time it can be
// seen: a run of steps between two frames writes its style once, outside the steps.
function reglerFuellen() {
  if (fuellenBald) return;
  fuellenBald = requestAnimationFrame(() => {
    fuellenBald = 0;
    if (regler.hidden) return;
    const anteil = `${daumenMitte(reglerMasse())}px`;
    if (anteil === reglerAnteil) return;
    reglerAnteil = anteil;
    regler.style.setProperty('--anteil', anteil);
  });
}

function zeitGeaendert() {
  reglerFuellen();
  rufen('zeitGewaehlt', Number(regler.value));
}

regler.addEventListener('input', zeitGeaendert);

function reglerSchritt(schritt) {
  const neu = Math.max(ZEIT_MIN, Math.min(ZEIT_MAX, Number(regler.value) + schritt));
  if (neu === Number(regler.value)) return false;
  regler.value = String(neu);
  regler.dispatchEvent(new Event('input', { bubbles: true }));
  return true;
}

// A click beside the thumb moves it by a page step toward the pointer, repeating while
// the button is held, as the desktop's track bar does; the thumb itself is dragged.
let seitenUhr = 0;
function seitenSchritteBeenden() {
  clearTimeout(seitenUhr);
  seitenUhr = 0;
}
regler.addEventListener('mousedown', (e) => {
  // A finger that touches the track bar moves the thumb there and drags it (the browser's
  // own handling, which touch-action leaves to it); page steps are the mouse's.
  if (e.button !== 0 || perFinger) return;
  const masse = reglerMasse();
  const halb = masse.daumen / 2;
  const mitte = () => daumenMitte(masse);
  const x = e.offsetX; // in the track bar's own CSS pixels, whatever the stage's scale
  if (Math.abs(x - mitte()) <= halb) return;
  e.preventDefault();
  regler.focus();
  const richtung = x > mitte() ? ZEIT_SEITE : -ZEIT_SEITE;
  const weiter = (verzoegerung) => {
    const vorbei = richtung > 0 ? x <= mitte() + halb : x >= mitte() - halb;
    if (vorbei || !reglerSchritt(richtung)) return seitenSchritteBeenden();
    seitenUhr = setTimeout(() => weiter(50), verzoegerung);
  };
  weiter(300);
});
window.addEventListener('mouseup', seitenSchritteBeenden);
// In the window's arrangement on a touch screen the track bar is small for a finger: a touch
// anywhere on its panel (but the play button) moves t to the finger and follows it.
const reglerPanel = element('PTB');

function reglerZumFinger(e) {
  const masse = reglerMasse();
  const rahmen = regler.getBoundingClientRect(); // on screen, scaled with the stage
  const x = (e.clientX - rahmen.left) * masse.breite / rahmen.width;
  const anteil = Math.max(0, Math.min(1, (x - masse.daumen / 2) / (masse.breite - masse.daumen)));
  const neu = Math.round(ZEIT_MIN + anteil * (ZEIT_MAX - ZEIT_MIN));
  if (neu === Number(regler.value)) return;
  regler.value = String(neu);
  regler.dispatchEvent(new Event('input', { bubbles: true }));
}

reglerPanel.addEventListener('pointerdown', (e) => {
  if (anordnung !== 'fenster' || e.pointerType !== 'touch' || regler.hidden
    || knopfAbspielen.contains(e.target)) return;
  e.preventDefault();
  reglerPanel.setPointerCapture(e.pointerId);
  rufen('zeitGewaehlt', Number(regler.value)); // stops playing, as a press on the track bar does
  reglerZumFinger(e);
});
reglerPanel.addEventListener('pointermove', (e) => {
  if (reglerPanel.hasPointerCapture(e.pointerId)) reglerZumFinger(e);
});

regler.addEventListener('keydown', (e) => {
  // Page Up/Down move by the track bar's page step.
  if (e.key !== 'PageUp' && e.key !== 'PageDown') return;
  e.preventDefault();
  reglerSchritt(e.key === 'PageUp' ? ZEIT_SEITE : -ZEIT_SEITE);
});
