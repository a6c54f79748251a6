// The stage's scale and the picture's pixel ratio.

// Below this scale the window's 13-px text would be smaller than about 10 px: the compact
// arrangement takes over. On a touch screen a finger needs more: its thumb, radio circles
// and text would be too small below 0.9, and the compact arrangement is made for fingers.
const LESBAR = 0.75;
const LESBAR_FINGER = 0.9;
const fingerZeiger = matchMedia('(pointer: coarse)');
// On a touch screen the window's arrangement shows its two hidden buttons, which only keys
// reach otherwise, in a strip of this height (stage px) under the stage.
const LEISTE = aufbau.leistenhoehe;
const BILD_ANTEIL_FINGER = 0.85; // the least share of the width the compact picture takes upright
// Sideways, the column of controls beside the picture needs at least this width (CSS px);
// a screen that leaves less stacks them under the picture.
const SPALTE_MIN = 300;
const FINGER = 44; // the least height of a touch target, CSS px
const ABSTAND = 8; // room around the field being typed into, CSS px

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

// Typing on a touch screen: the on-screen keyboard covers the lower part of the screen,
// which the visual viewport leaves out (and a browser that shrinks the page for it, the
// page's height too). While a formula field has the focus, the compact arrangement fits the
// picture (all four diagrams, smaller if need be) and the field with its error line into
// what stays visible: the picture stays at its top (upright above the field, sideways
// beside it), and the page scrolls the field under it.
const FORMELFELDER = new Set(['E_e', 'E_g']);
const sicht = window.visualViewport ?? null;

/** The formula field being typed into on a touch screen, or null. */
function tippfeld() {
  const f = document.activeElement;
  return fingerZeiger.matches && f && FORMELFELDER.has(f.id) ? f : null;
}

/** The part of the page the user sees, in CSS px of the layout viewport: its top and height. */
function sichtbar() {
  const { hoehe } = ansicht();
  // Pinch-zoomed in, the user looks where they please; the page does not follow.
  if (!sicht || sicht.scale > 1.01) return { oben: 0, hoehe };
  return { oben: sicht.offsetTop, hoehe: Math.min(sicht.height, hoehe) };
}

/** The field's height with its error line, room for two lines of error kept while it is empty. */
function feldBlockHoehe(feld) {
  const fehler = element(`L_fehler_${feld.id.slice(2)}`);
  const zeile = parseFloat(getComputedStyle(fehler).lineHeight) || 22;
  return feld.getBoundingClientRect().height + Math.max(fehler.getBoundingClientRect().height, 2 * zeile) + 2 * ABSTAND;
}

/** Scrolls the field being typed into, with its error line, into the visible part under what stays at its top. */
function tippfeldZeigen() {
  const feld = tippfeld();
  if (!feld || anordnung === 'fenster') return;
  const { oben, hoehe } = sichtbar();
  const deckel = anordnung === 'quer' ? element('PTB') : element('bild');
  const frei = oben + (deckel.hidden ? 0 : deckel.getBoundingClientRect().height) + ABSTAND;
  const ende = oben + hoehe - ABSTAND;
  const f = feld.getBoundingClientRect();
  const fehler = element(`L_fehler_${feld.id.slice(2)}`).getBoundingClientRect();
  const unten = Math.max(f.bottom, fehler.bottom);
  let schieben = unten > ende ? unten - ende : 0;
  if (f.top - schieben < frei) schieben = f.top - frei; // the field itself comes first
  if (Math.abs(schieben) >= 1) window.scrollBy(0, schieben);
}

function tippenPruefen() {
  requestAnimationFrame(() => {
    if (document.documentElement.classList.contains('tippen') !== !!tippfeld()) anordnen();
    tippfeldZeigen();
  });
}
document.addEventListener('focusin', tippenPruefen);
document.addEventListener('focusout', tippenPruefen);
// The error line comes and goes while typing.
document.addEventListener('input', (e) => { if (FORMELFELDER.has(e.target.id)) tippenPruefen(); });
sicht?.addEventListener('resize', () => {
  anordnen();
  tippfeldZeigen();
});
sicht?.addEventListener('scroll', () => {
  document.documentElement.style.setProperty('--sicht-oben', `${sichtbar().oben}px`);
});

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
  const feld = anordnung === 'fenster' ? null : tippfeld();
  wurzel.classList.toggle('tippen', !!feld);
  wurzel.style.setProperty('--sicht-oben', `${sichtbar().oben}px`);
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
    if (feld) {
      // Upright the field and its error line stand under the picture, sideways beside it; the
      // picture keeps at least half of what is visible.
      const { hoehe: sichtHoehe } = sichtbar();
      const frei = anordnung === 'quer' ? sichtHoehe : Math.max(sichtHoehe - feldBlockHoehe(feld), sichtHoehe / 2);
      s = Math.min(s, frei / BILD_HOEHE);
    }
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
