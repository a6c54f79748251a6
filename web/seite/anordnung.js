// The stage's scale and the picture's pixel ratio.

// Below this scale the window's 13-px text would be smaller than about 10 px: the compact
// arrangement takes over. On a touch screen a finger needs more: its thumb, radio circles
// and text would be too small below 0.9, and the compact arrangement is made for fingers.
const LESBAR = 0.75;
const LESBAR_FINGER = 0.9;
const fingerZeiger = matchMedia('(pointer: coarse)');
// On a touch screen the window's arrangement shows its two hidden buttons, which only keys
// reach otherwise, in a strip of this height (stage px) under the stage.
const LEISTE = 48;
const BILD_ANTEIL_FINGER = 0.85; // the least share of the width the compact picture takes upright
// Sideways, the column of controls beside the picture needs at least this width (CSS px);
// a screen that leaves less stacks them under the picture.
const SPALTE_MIN = 300;
const FINGER = 44; // the least height of a touch target, CSS px

// Sizes in CSS px from the window's description: the client area and the drawing area.
const BUEHNE_BREITE = aufbau.clientflaeche.breite;
const BUEHNE_HOEHE = aufbau.clientflaeche.hoehe;
const BILD_BREITE = aufbau.zeichenflaeche.breite;
const BILD_HOEHE = aufbau.zeichenflaeche.hoehe;

// The space the browser really shows, in CSS px. Not innerWidth: on a phone, content wider
// than the screen widens the layout viewport and with it innerWidth. Not the visual viewport
// either: pinch-zooming in must not shrink the page again.
function ansicht() {
  const wurzel = document.documentElement;
  return { breite: wurzel.clientWidth, hoehe: wurzel.clientHeight };
}

/** The height the window's arrangement needs: the stage, and on a touch screen the strip. */
function fensterHoehe() {
  return BUEHNE_HOEHE + (fingerZeiger.matches ? LEISTE : 0);
}

/** The scale at which the window's stage fills a screen of that size. */
function massstab({ breite, hoehe }) {
  return Math.min(breite / BUEHNE_BREITE, hoehe / fensterHoehe());
}

function faktorFuer(s) {
  return Math.max(1, Math.min(3, Math.ceil(s * (window.devicePixelRatio || 1) - 1e-9)));
}

/** 'fenster' (the window's stage, scaled), 'hochkant' or 'quer' (compact) for a screen. */
function anordnungFuer({ breite, hoehe }) {
  if (massstab({ breite, hoehe }) >= (fingerZeiger.matches ? LESBAR_FINGER : LESBAR)) return 'fenster';
  return breite - hoehe * BILD_BREITE / BILD_HOEHE >= SPALTE_MIN ? 'quer' : 'hochkant';
}

let anordnung = 'fenster';

function anordnen() {
  const wurzel = document.documentElement;
  const vorher = anordnung;
  anordnung = anordnungFuer(ansicht());
  if (anordnung !== vorher) reihenfolgeSetzen();
  wurzel.classList.toggle('finger', fingerZeiger.matches);
  wurzel.classList.toggle('kompakt', anordnung !== 'fenster');
  wurzel.classList.toggle('hochkant', anordnung === 'hochkant');
  wurzel.classList.toggle('quer', anordnung === 'quer');
  // Measured after the switch: the compact page may show a scroll bar.
  const { breite, hoehe } = ansicht();
  let s; // the picture's displayed scale
  let zoom = 1;
  if (anordnung === 'fenster') {
    s = massstab({ breite, hoehe });
    const links = (breite - BUEHNE_BREITE * s) / 2;
    const oben = (hoehe - fensterHoehe() * s) / 2;
    buehne.style.transform = `translate(${links}px, ${oben}px) scale(${s})`;
    buehne.style.removeProperty('--bild-breite');
    buehne.style.removeProperty('--bild-hoehe');
    // Dialogs grow with a larger stage; on a smaller one they keep their size to stay legible.
    zoom = Math.max(1, s);
  } else {
    buehne.style.removeProperty('transform');
    // Upright the picture takes the width, but leaves the track bar on screen under it;
    // sideways it takes the height.
    // On a touch screen upright the picture takes at least 85 % of the width all the same:
    // a finger scrolls to the track bar more easily than it reads a small picture.
    s = anordnung === 'quer' ? hoehe / BILD_HOEHE : Math.min(breite / BILD_BREITE, (hoehe - FINGER) / BILD_HOEHE);
    if (anordnung === 'hochkant' && fingerZeiger.matches) s = Math.max(s, BILD_ANTEIL_FINGER * breite / BILD_BREITE);
    buehne.style.setProperty('--bild-breite', `${BILD_BREITE * s}px`);
    buehne.style.setProperty('--bild-hoehe', `${BILD_HOEHE * s}px`);
  }
  dialogFenster.style.zoom = String(zoom);
  // A dialog stays on the screen, 8 px from its edges; its lines wrap where it would not.
  dialogFenster.style.maxWidth = `${Math.max(0, breite - 16) / zoom}px`;
  dialogFenster.style.maxHeight = `${Math.max(0, hoehe - 16) / zoom}px`;
  reglerMasseStand = null;
  reglerFuellen();
  const k = faktorFuer(s);
  if (k !== faktor) {
    faktor = k;
    rufen('faktor', k);
  }
}

// The stage's elements in the order of the arrangement (reihenfolge, from the window's
// description). The focused element keeps the focus.
function reihenfolgeSetzen() {
  const elemente = anordnung === 'fenster' ? reihenfolge.fenster : reihenfolge.kompakt;
  if (!elemente.length) return;
  const fokussiert = document.activeElement;
  buehne.append(...elemente, ansage);
  if (fokussiert && document.activeElement !== fokussiert) fokussiert.focus({ preventScroll: true });
}

let aufloesung = null;
function aufloesungBeobachten() {
  // A zoom or a move to a screen of another density changes devicePixelRatio.
  aufloesung?.removeEventListener('change', aufloesungBeobachten);
  aufloesung = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  aufloesung.addEventListener('change', aufloesungBeobachten);
  anordnen();
}
