// The page of KIVORA_2: it turns the core's messages into page elements and the user's
// actions into calls of the core. This file is appended to the emscripten glue, so that the
// site has one JavaScript module; `KivoraKern` is the glue's factory of the core. The
// messages and exports are those of the bridge's table (web/Bruecke.h): the core calls the
// method of `empfang` of a message's name, the page calls the module's function of an
// export's name.
//
// The stage is the window's client area, which the page builds from the core's description
// of the window (`aufbau`): texts, items, names and places. It is scaled as a whole to the
// browser window where its text stays readable; elsewhere (a phone, a small window) the same
// elements stand in a compact arrangement, upright or sideways. The canvas shows the picture
// from a buffer of k × k device pixels per CSS pixel that the core draws,
// k = min(3, ⌈displayed scale × devicePixelRatio⌉).

// The track bar's range and page step, from the window's description.
let ZEIT_MIN = 0;
let ZEIT_MAX = 0;
let ZEIT_SEITE = 0;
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

// Sizes in CSS px from the window's description, set before the stage is first arranged:
// the client area and the drawing area.
let BUEHNE_BREITE = 0;
let BUEHNE_HOEHE = 0;
let BILD_BREITE = 0;
let BILD_HOEHE = 0;

const element = (id) => document.getElementById(id);
const buehne = element('buehne');
const leinwand = element('bild');
const feld = element('CB_bsp_feld');
const pfeil = element('CB_bsp_pfeil');
const liste = element('CB_bsp_liste');
const gruppe = element('RG_klapp');
// The example box's options and the folding group's buttons, made from the description.
let optionen = [];
let radios = [];
const regler = element('TB_zeit');
const memo = element('M_bsp');
const knopfBeenden = element('B_beenden');
const knopfInvertieren = element('B_invert');
const knopfSpeichern = element('B_bmp');
const knopfAbspielen = element('B_abspielen');
const ansage = element('ansage');
const dialogFenster = element('dialog');

// Numbers follow the browser's language, as the desktop follows its locale; `?lang=de`
// forces a language (tests, or a German lecture on an English machine).
const sprache = (new URLSearchParams(location.search).get('lang') || navigator.language || '').toLowerCase();
const trenner = sprache.startsWith('de') ? ',' : '.';

let kern = null;
let faktor = 1;
let beendet = false;
const heruntergeladen = new Set();

// ---------------------------------------------------------------------------------------
// Calls into the core. A failure of the module itself or of the bridge (not a run-time
// error of a handler, which the core reports with its own dialog) is logged and shown as
// the default error report.

function moduleFehler(fehler) {
  console.error(fehler);
  dialogZeigen({ id: -1, typ: 'fehler', titel: 'KIVORA_2', text: String(fehler.message || fehler) + '.',
    knoepfe: [{ code: 0, text: 'OK' }], standard: 0 });
}

function rufen(name, ...argumente) {
  if (!kern || beendet) return undefined;
  try {
    if (typeof kern[name] !== 'function') throw new Error(`Der Kern hat keine Funktion ${name}`);
    return kern[name](...argumente);
  } catch (fehler) {
    moduleFehler(fehler);
    return undefined;
  }
}

// ---------------------------------------------------------------------------------------
// The stage's scale and the picture's pixel ratio.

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
    if (kern) rufen('faktor', k);
  }
}

// The stage's elements in the page's order: the window's creation order, so that later ones
// lie in front where they overlap and the focus follows the window's; in the compact
// arrangement the order of the core's description, top to bottom as the eye sees them,
// which the focus then follows too. The focused element keeps the focus.
let reihenfolge = { fenster: [], kompakt: [] };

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

// ---------------------------------------------------------------------------------------
// The picture: the core's RGBA buffer into the canvas.

const zeichner = leinwand.getContext('2d', { alpha: false });
// The picture as an ImageData on the module's memory, kept while that memory, the buffer's
// place and size stay (a growing memory gets a new ArrayBuffer).
let bildDaten = null;

// The canvas lost what it showed (a resize, or a context the browser dropped and gave back):
// the next copy is the whole picture.
let leinwandLeer = true;
leinwand.addEventListener('contextrestored', () => {
  leinwandLeer = true;
  if (kern) bildZeichnen();
});

function bildZeichnen() {
  const { breite, hoehe, daten, geaendert } = kern.bildpunkte();
  if (leinwand.width !== breite || leinwand.height !== hoehe) {
    leinwand.width = breite;
    leinwand.height = hoehe;
    leinwandLeer = true;
  }
  if (bildDaten?.width !== breite || bildDaten.height !== hoehe || bildDaten.data.buffer !== daten.buffer
      || bildDaten.data.byteOffset !== daten.byteOffset) {
    bildDaten = new ImageData(new Uint8ClampedArray(daten.buffer, daten.byteOffset, daten.length), breite, hoehe);
  }
  // The one copy of the pixels on their way to the screen, made before the core runs again:
  // only the rectangles that can have changed since the last copy (a step moves a few
  // strokes), the whole picture when the canvas holds none.
  if (leinwandLeer) {
    zeichner.putImageData(bildDaten, 0, 0);
    leinwandLeer = false;
    return;
  }
  for (let i = 0; i + 3 < geaendert.length; i += 4) {
    zeichner.putImageData(bildDaten, 0, 0, geaendert[i], geaendert[i + 1], geaendert[i + 2], geaendert[i + 3]);
  }
}

// ---------------------------------------------------------------------------------------
// The stage from the window's description: each control's element (its id is the
// control's name) gets its texts, items, accessible name and description, and its place
// as the custom properties --links, --oben, --breite, --hoehe (px, relative to its
// parent), which style.css uses.

function platzSetzen(el, { links, oben, breite, hoehe }) {
  el.style.setProperty('--links', `${links}px`);
  el.style.setProperty('--oben', `${oben}px`);
  el.style.setProperty('--breite', `${breite}px`);
  el.style.setProperty('--hoehe', `${hoehe}px`);
}

function zugangSetzen(el, name, beschreibung) {
  if (name) el.setAttribute('aria-label', name);
  if (beschreibung) el.setAttribute('aria-description', beschreibung);
}

function kombifeldAufbauen(s, listenknopfName) {
  zugangSetzen(feld, s.zugangsname, s.zugangsbeschreibung);
  liste.setAttribute('aria-label', s.zugangsname);
  pfeil.setAttribute('aria-label', listenknopfName);
  optionen = s.eintraege.map((eintrag, i) => {
    const option = document.createElement('li');
    option.id = `${s.name}_${i}`;
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    option.textContent = eintrag;
    return option;
  });
  liste.replaceChildren(...optionen);
}

function radiogruppeAufbauen(s) {
  zugangSetzen(gruppe, s.zugangsname, s.zugangsbeschreibung);
  const knoepfe = s.eintraege.map((eintrag, i) => {
    const knopf = document.createElement('label');
    knopf.className = 'radio';
    knopf.id = `${s.name}_${i}`;
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = s.name;
    radio.value = String(i);
    const text = document.createElement('span');
    text.textContent = eintrag;
    knopf.append(radio, text);
    return knopf;
  });
  gruppe.replaceChildren(...knoepfe);
  radios = knoepfe.map((k) => k.firstChild);
}

const umbrechenLabels = [];

function buehneAufbauen(aufbau) {
  BUEHNE_BREITE = aufbau.clientflaeche.breite;
  BUEHNE_HOEHE = aufbau.clientflaeche.hoehe;
  BILD_BREITE = aufbau.zeichenflaeche.breite;
  BILD_HOEHE = aufbau.zeichenflaeche.hoehe;
  ({ anfang: ZEIT_MIN, ende: ZEIT_MAX, seitenschritt: ZEIT_SEITE } = aufbau.zeitbereich);
  regler.min = String(ZEIT_MIN);
  regler.max = String(ZEIT_MAX);
  regler.step = String(aufbau.zeitbereich.zeilenschritt);
  buehne.style.setProperty('--buehne-breite', `${BUEHNE_BREITE}px`);
  buehne.style.setProperty('--buehne-hoehe', `${BUEHNE_HOEHE}px`);
  buehne.setAttribute('aria-label', aufbau.anwendungsname);
  const oben = aufbau.steuerelemente.filter((s) => !s.eltern && element(s.name));
  reihenfolge = {
    fenster: oben.map((s) => element(s.name)),
    kompakt: [...oben.filter((s) => s.kompaktfolge >= 0).sort((a, b) => a.kompaktfolge - b.kompaktfolge),
      ...oben.filter((s) => s.kompaktfolge < 0)].map((s) => element(s.name)),
  };
  reihenfolgeSetzen();
  vorhersageNamen = aufbau.vorhersage;
  for (const s of aufbau.steuerelemente) {
    const el = element(s.name);
    if (!el) continue; // a control this page does not show
    platzSetzen(el, s.lage);
    if (s.farbe) el.style.setProperty('--farbe', s.farbe);
    switch (s.art) {
      case 'Kombifeld':
        kombifeldAufbauen(s, aufbau.listenknopfName);
        break;
      case 'Radiogruppe':
        radiogruppeAufbauen(s);
        break;
      case 'Zeitregler':
      case 'Formelfeld':
        zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
        break;
      case 'Fehlerzeile':
        // Named by the field it belongs to (aria-describedby); its text is what is read.
        break;
      case 'Label':
        el.textContent = s.text;
        if (s.umbruch) umbrechenLabels.push({ el, text: s.text, breite: s.lage.breite });
        break;
      case 'Knopf':
        // The caption keeps its spaces; its name is the caption's words, as it is read.
        el.textContent = s.text;
        zugangSetzen(el, s.zugangsname || s.text.trim().replace(/ +/g, ' '), s.zugangsbeschreibung);
        break;
      case 'Umschalter':
      case 'Eingabefeld':
      case 'Meldung':
        vorhersageAufbauen(el, s);
        break;
      default:
        zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
    }
  }
}

// Labels wrap their words the classic way (the core's rule), measured in their face.
function labelsUmbrechen() {
  const messer = document.createElement('canvas').getContext('2d');
  messer.font = '13px "Kivora Sans"';
  const breiteVon = (text) => messer.measureText(text).width;
  for (const { el, text, breite } of umbrechenLabels) {
    const zeilen = rufen('umbrechen', text, breite, breiteVon) ?? [text];
    el.replaceChildren(...zeilen.map((z) => {
      const span = document.createElement('span');
      span.textContent = z;
      return span;
    }));
  }
}

// ---------------------------------------------------------------------------------------
// The example box: an editable field with a list of the examples. What the field shows
// after an edit (its text, the selection, the item) is the core's answer; an input
// method's text counts only once it is committed.

let beispielIndex = -1;
let aktiv = -1; // the highlighted option while the list is open

function beispielZeigen(index) {
  beispielIndex = index;
  optionen.forEach((o, i) => o.setAttribute('aria-selected', String(i === index)));
}

function listeOffen() {
  return !liste.hidden;
}

function aktivSetzen(i) {
  aktiv = i;
  optionen.forEach((o, j) => o.classList.toggle('aktiv', j === i));
  if (i >= 0) feld.setAttribute('aria-activedescendant', optionen[i].id);
  else feld.removeAttribute('aria-activedescendant');
}

function listeOeffnen() {
  liste.hidden = false;
  feld.setAttribute('aria-expanded', 'true');
  pfeil.setAttribute('aria-expanded', 'true');
  aktivSetzen(beispielIndex >= 0 ? beispielIndex : 0);
}

function listeSchliessen() {
  liste.hidden = true;
  feld.setAttribute('aria-expanded', 'false');
  pfeil.setAttribute('aria-expanded', 'false');
  aktivSetzen(-1);
}

// The core counts characters (code points), the field UTF-16 units.
function zeichenVor(text, einheiten) {
  return [...text.slice(0, einheiten)].length;
}

function einheitenVor(text, zeichen) {
  return [...text].slice(0, zeichen).join('').length;
}

function feldZeigen(stand) {
  if (!stand) return;
  if (feld.value !== stand.text) feld.value = stand.text;
  if (document.activeElement === feld) {
    feld.setSelectionRange(einheitenVor(stand.text, stand.anfang), einheitenVor(stand.text, stand.ende));
  }
  beispielZeigen(stand.itemIndex);
  if (listeOffen()) aktivSetzen(stand.itemIndex);
}

function eintragWaehlen(i) {
  listeSchliessen();
  feldZeigen(rufen('beispielGewaehlt', i));
}

function feldBearbeitet(eingefuegt) {
  const text = feld.value;
  feldZeigen(rufen('beispielBearbeitet', text, zeichenVor(text, feld.selectionStart), eingefuegt));
}

let komponiert = false; // an input method is composing text in the field
feld.addEventListener('compositionstart', () => { komponiert = true; });
feld.addEventListener('compositionend', () => {
  komponiert = false;
  feldBearbeitet(true);
});
feld.addEventListener('input', (e) => {
  // Composed text is reported when the composition ends, as one insertion.
  if (komponiert || e.isComposing || e.inputType === 'insertCompositionText') return;
  feldBearbeitet(e.inputType?.startsWith('insert') ?? false);
});

feld.addEventListener('keydown', (e) => {
  if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    e.preventDefault();
    if (!listeOffen()) {
      listeOeffnen();
    } else if (!e.altKey) {
      const schritt = e.key === 'ArrowDown' ? 1 : -1;
      aktivSetzen(Math.max(0, Math.min(optionen.length - 1, aktiv + schritt)));
    } else {
      listeSchliessen();
    }
  } else if (e.key === 'Enter' && listeOffen()) {
    e.preventDefault();
    if (aktiv >= 0) eintragWaehlen(aktiv);
    else listeSchliessen();
  } else if (e.key === 'Escape' && listeOffen()) {
    e.preventDefault();
    listeSchliessen();
  }
});

feld.addEventListener('blur', () => listeSchliessen());

// A finger's tap on the field or the arrow opens the list without focusing the field, which
// would raise the screen's keyboard over the list; a second tap on the field focuses it for
// typing. A tap elsewhere closes the list.
let perFinger = false; // the last pointer pressed was a finger; its tap's mouse events follow
document.addEventListener('pointerdown', (e) => {
  perFinger = e.pointerType === 'touch';
  if (listeOffen() && !element('CB_bsp').contains(e.target)) listeSchliessen();
}, true);

feld.addEventListener('mousedown', (e) => {
  if (!perFinger || e.button !== 0 || document.activeElement === feld || listeOffen()) return;
  e.preventDefault();
  listeOeffnen();
});

pfeil.addEventListener('mousedown', (e) => {
  e.preventDefault(); // the focus stays in the field
  if (!perFinger) feld.focus();
  if (listeOffen()) listeSchliessen();
  else listeOeffnen();
});

liste.addEventListener('mousedown', (e) => e.preventDefault());
liste.addEventListener('click', (e) => {
  const i = optionen.indexOf(e.target.closest('[role="option"]'));
  if (i >= 0) eintragWaehlen(i);
});
liste.addEventListener('mousemove', (e) => {
  const i = optionen.indexOf(e.target.closest('[role="option"]'));
  if (i >= 0) aktivSetzen(i);
});

// ---------------------------------------------------------------------------------------
// The folding group and the track bar.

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

// ---------------------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------------------
// Message dialogs: one at a time, answered later through the export `antwort`.

const dialogWarteschlange = [];
let dialogOffen = null;

function knopfBeschriften(knopf, text) {
  const stelle = text.indexOf('&');
  if (stelle < 0 || stelle === text.length - 1) {
    knopf.textContent = text;
    return '';
  }
  const zeichen = text[stelle + 1];
  const unterstrichen = document.createElement('u');
  unterstrichen.textContent = zeichen;
  knopf.replaceChildren(text.slice(0, stelle), unterstrichen, text.slice(stelle + 2));
  knopf.accessKey = zeichen.toLowerCase();
  return zeichen.toLowerCase();
}

function dialogZeigen(anfrage) {
  if (dialogOffen) {
    dialogWarteschlange.push(anfrage);
    return;
  }
  dialogOffen = anfrage;
  // The modal dialog makes the rest of the page inert; when it closes, a screen reader
  // would hear the live region's last announcement again as new.
  ansage.textContent = '';
  element('dialog_titel').textContent = anfrage.titel;
  element('dialog_text').textContent = anfrage.text.replace(/\r/g, '\n');
  element('dialog_symbol').className = `dialog-symbol ${anfrage.typ}`;
  const knoepfe = element('dialog_knoepfe');
  knoepfe.replaceChildren();
  let standard = null;
  anfrage.tasten = new Map();
  for (const { code, text } of anfrage.knoepfe) {
    const knopf = document.createElement('button');
    knopf.type = 'button';
    const taste = knopfBeschriften(knopf, text);
    if (taste) anfrage.tasten.set(taste, code);
    knopf.addEventListener('click', () => dialogBeantworten(code));
    knoepfe.append(knopf);
    if (code === anfrage.standard) standard = knopf;
  }
  dialogFenster.showModal();
  (standard || knoepfe.firstElementChild)?.focus();
}

function dialogBeantworten(code) {
  const anfrage = dialogOffen;
  if (!anfrage) return;
  dialogOffen = null;
  dialogFenster.close();
  if (anfrage.id >= 0) rufen('antwort', anfrage.id, code);
  if (dialogWarteschlange.length && !beendet) dialogZeigen(dialogWarteschlange.shift());
}

dialogFenster.addEventListener('cancel', (e) => {
  // Escape answers as the core says ("Nein" where the dialog offers it); the page's own
  // report has only its default.
  e.preventDefault();
  if (dialogOffen) dialogBeantworten(dialogOffen.escape ?? dialogOffen.standard);
});

dialogFenster.addEventListener('keydown', (e) => {
  if (!dialogOffen || e.ctrlKey || e.metaKey || e.key.length !== 1) return;
  // As in a classic message box, the marked letter of a button answers with it.
  const code = dialogOffen.tasten.get(e.key.toLowerCase());
  if (code !== undefined) {
    e.preventDefault();
    dialogBeantworten(code);
  }
});

// ---------------------------------------------------------------------------------------
// The capture's file: a download of that name.

function herunterladen(name, bytes) {
  try {
    // `bytes` is a view on the module's memory: copied at once.
    const adresse = URL.createObjectURL(new Blob([bytes.slice()], { type: 'image/bmp' }));
    const verweis = document.createElement('a');
    verweis.href = adresse;
    verweis.download = name;
    document.body.append(verweis);
    verweis.click();
    verweis.remove();
    setTimeout(() => URL.revokeObjectURL(adresse), 60000);
    heruntergeladen.add(name);
    return true;
  } catch (fehler) {
    return false;
  }
}

// ---------------------------------------------------------------------------------------
// The own signals (" Nr. 4"): every edit of a formula field goes to the core, which draws
// a formula it can take and otherwise sends the field's error line. Typing never moves t
// and never plays; the address follows every edit, a refused one too.

const formelfelder = [element('E_e'), element('E_g')];
const fehlerzeilen = [element('L_fehler_e'), element('L_fehler_g')];
formelfelder.forEach((f, i) => {
  f.addEventListener('input', () => {
    if (f.value.length > 4 * 200) f.value = f.value.slice(0, 4 * 200); // the core refuses beyond 200
    rufen('formelEingegeben', i, f.value);
    adresseBald();
  });
});

// ---------------------------------------------------------------------------------------
// The state in the address, `#beispiel=3&gefaltet=e&t=2.50`: after start the core reads it
// and makes its choices as a user would; afterwards every change of the picture writes the
// address again with replaceState (one history entry, not one per step), so that copying
// the address copies what is shown. What the core cannot read is one console warning.
// An address changed in the open tab (edited, a link to the same page, Back and Forward)
// starts the program again from it, as opening it does: its choices are made on a fresh
// window, not on what the window shows now.

const ADRESSE_RUHE_MS = 100; // the steps of a drag write the address once they settle
let adressUhr = 0;
let adresseGeaendertUm = 0; // performance.now() of the latest change

function adresseUebernehmen() {
  for (const warnung of rufen('adresseLesen', location.hash) ?? []) console.warn(warnung);
}

function adresseGeaendert() {
  if (!kern || beendet) return;
  const gezeigt = rufen('adresse') ?? '';
  if (location.hash.replace(/^#/, '') !== gezeigt) location.reload();
}
window.addEventListener('hashchange', adresseGeaendert);
window.addEventListener('popstate', adresseGeaendert);

function adresseSchreiben() {
  clearTimeout(adressUhr);
  adressUhr = 0;
  if (!kern || beendet) return;
  const fragment = rufen('adresse') ?? '';
  const neu = location.pathname + location.search + (fragment ? `#${fragment}` : '');
  if (neu !== location.pathname + location.search + location.hash) history.replaceState(history.state, '', neu);
}

// One timer per pause, not one per step: when it runs out early it waits for the rest.
function adresseWennRuhig() {
  const noch = adresseGeaendertUm + ADRESSE_RUHE_MS - performance.now();
  if (noch > 0) adressUhr = setTimeout(adresseWennRuhig, noch);
  else adresseSchreiben();
}

function adresseBald() {
  adresseGeaendertUm = performance.now();
  if (!adressUhr) adressUhr = setTimeout(adresseWennRuhig, ADRESSE_RUHE_MS);
}

// ---------------------------------------------------------------------------------------
// Ending: the stage gives way to one line and a link that starts the program again.

function beenden() {
  if (beendet) return;
  adresseSchreiben(); // the last state, which the link starts again
  beendet = true;
  dialogWarteschlange.length = 0;
  if (dialogFenster.open) dialogFenster.close();
  buehne.remove();
  const neustart = element('neustart');
  neustart.href = location.href;
  // A link to the same address with a fragment only jumps to the fragment: load the
  // page again, which starts the program in the address's state.
  neustart.addEventListener('click', (e) => {
    if (e.button !== 0 || e.ctrlKey || e.shiftKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    location.reload();
  });
  element('beendet').hidden = false;
  document.title = 'KIVORA_2';
  neustart.focus();
}

knopfBeenden.addEventListener('click', () => {
  // While the module still loads, the page ends by itself.
  if (kern) rufen('beenden');
  else beenden();
});

// ---------------------------------------------------------------------------------------
// Ctrl+I switches the colours, Ctrl+S saves the picture; Cmd+I and Cmd+S on macOS and iPadOS,
// where Cmd+S would otherwise save the page. The compact arrangement shows the window's two
// hidden buttons for them, for screens without a keyboard. Not while a dialog is open.

function befehl(name) {
  if (beendet || dialogOffen || !kern) return;
  rufen(name);
}

document.addEventListener('keydown', (e) => {
  if (e.ctrlKey === e.metaKey || e.altKey || e.shiftKey) return;
  const taste = e.key.toLowerCase();
  if (taste !== 's' && taste !== 'i') return;
  e.preventDefault();
  befehl(taste === 's' ? 'speichern' : 'invertieren');
});

knopfInvertieren.addEventListener('click', () => befehl('invertieren'));
knopfSpeichern.addEventListener('click', () => befehl('speichern'));

// ---------------------------------------------------------------------------------------
// The core's messages: one method per message of the bridge's table, called by the core
// with the message's arguments.

const fokusZiele = {
  B_beenden: () => knopfBeenden,
  CB_bsp: () => feld,
  RG_klapp: () => radios.find((r) => r.checked) || radios[0],
  TB_zeit: () => regler,
  M_bsp: () => memo,
};

function sichtbarAufDemSchirm(el) {
  const r = el.getBoundingClientRect();
  const { breite, hoehe } = ansicht();
  return r.width > 0 && r.height > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= hoehe && r.right <= breite;
}

// The picture's words are asked for once the core's call has returned, so that the
// redraws of one user action ask once. The track bar's value text goes with its value, at
// every step; the rest of the words are built and shown at the announcements' pace.
let worteAusstehend = false;
let zeitGezeigt = null;
function worteZeigen() {
  worteAusstehend = false;
  const zeit = rufen('zeittext');
  if (zeit == null) return;
  if (zeit !== zeitGezeigt) {
    zeitGezeigt = zeit;
    regler.setAttribute('aria-valuetext', zeit);
  }
  ansagen();
}

const empfang = {
  bild() {
    bildZeichnen();
  },
  beschreibungGeaendert() {
    adresseBald();
    if (worteAusstehend) return;
    worteAusstehend = true;
    queueMicrotask(worteZeigen);
  },
  zeitregler(position, sichtbar) {
    regler.value = String(position);
    regler.hidden = !sichtbar;
    reglerFuellen();
  },
  memo(zeilen, nurLesen) {
    memo.value = zeilen.join('\n');
    memo.readOnly = nurLesen;
  },
  beispiel(stand) {
    feldZeigen(stand);
  },
  klappen(index) {
    radios.forEach((r, i) => { r.checked = i === index; });
  },
  farben(fenster, radioHintergrund, radioText, text) {
    buehne.style.setProperty('--fenster', fenster);
    buehne.style.setProperty('--radio-hintergrund', radioHintergrund);
    buehne.style.setProperty('--radio-text', radioText);
    buehne.style.setProperty('--fenstertext', text);
  },
  dialog(id, anfrage) {
    dialogZeigen({ id, ...anfrage });
  },
  belegt(name) {
    return heruntergeladen.has(name);
  },
  datei(name, bytes) {
    return herunterladen(name, bytes);
  },
  mauszeiger(sanduhr) {
    buehne.classList.toggle('wartet', sanduhr);
  },
  fokus(name) {
    const ziel = fokusZiele[name]?.() ?? element(name);
    // In the compact arrangement a control off screen must not take the focus, where the
    // first Space, pressed to scroll, would press it: the stage takes it, and Tab goes on
    // to its first control.
    if (anordnung !== 'fenster' && ziel && !sichtbarAufDemSchirm(ziel)) {
      // Focusable only until it loses the focus, so that a click on the stage focuses nothing.
      buehne.tabIndex = -1;
      buehne.addEventListener('blur', () => buehne.removeAttribute('tabindex'), { once: true });
      buehne.focus({ preventScroll: true });
    } else {
      ziel?.focus();
    }
  },
  titel(text) {
    document.title = text;
  },
  schliessen() {
    beenden();
  },
  abspielknopf(name, spielt, sichtbar) {
    knopfAbspielen.setAttribute('aria-label', name);
    knopfAbspielen.title = name;
    knopfAbspielen.setAttribute('aria-pressed', String(spielt));
    knopfAbspielen.hidden = !sichtbar;
    // Starting and stopping change no picture; they are told all the same.
    ansageBald();
  },
  vorhersage(form) {
    vorhersageZeigen(form);
  },
  eigene(sichtbar, memoSichtbar) {
    element('P_eigene').hidden = !sichtbar;
    memo.hidden = !memoSichtbar;
  },
  formel(feld, text) {
    if (formelfelder[feld].value !== text) formelfelder[feld].value = text;
  },
  formelfehler(feld, text) {
    fehlerzeilen[feld].textContent = text;
    formelfelder[feld].setAttribute('aria-invalid', String(text !== ''));
    ansageBald(); // a refused formula is told with its field
  },
  taktSetzen(an) {
    taktAn = an;
    if (an && !taktAnfrage) taktAnfrage = requestAnimationFrame(taktGeben);
    if (!an && taktAnfrage) {
      cancelAnimationFrame(taktAnfrage);
      taktAnfrage = 0;
    }
  },
};

// ---------------------------------------------------------------------------------------
// Playing t. The core decides what plays and when it stops (core/fenster/TForm1.h): the
// button and Space on the track bar report a press, a press on the track bar reports an
// input to it (which stops playing before the thumb follows the pointer); while the core
// wants ticks, every animation frame tells it the time. The core moves the track bar and
// names the button.

let taktAn = false;
let taktAnfrage = 0;

function taktGeben(jetzt) {
  taktAnfrage = 0;
  if (!taktAn || beendet) return;
  rufen('takt', jetzt);
  if (taktAn && !taktAnfrage) taktAnfrage = requestAnimationFrame(taktGeben);
}

knopfAbspielen.addEventListener('click', () => rufen('abspielenGewaehlt'));
regler.addEventListener('keydown', (e) => {
  if (e.key !== ' ' || e.ctrlKey || e.altKey || e.metaKey) return;
  e.preventDefault();
  rufen('abspielenGewaehlt');
  // The browser tells a screen reader every value of the focused track bar, fifty a second
  // while t plays, each cutting the last one off. On the play button, now "Anhalten", the
  // student hears the announcements at their pace and stops t with Space as before.
  if (!knopfAbspielen.hidden && knopfAbspielen.getAttribute('aria-pressed') === 'true') knopfAbspielen.focus();
});
regler.addEventListener('pointerdown', () => rufen('zeitGewaehlt', Number(regler.value)));

// ---------------------------------------------------------------------------------------
// Predict, then check (core/fenster/Vorhersage.h). The toggle (click, Ctrl+P or Cmd+P) and
// "Prüfen" (or Enter in a field) are the core's; every edit of a field goes to the core,
// which says what the form shows: the fields, the line under each, the verdict. The verdict
// is a live region of its own, said once when it is new.

let vorhersageNamen = null; // the form's names from the window's description
let vorhersageTaste = '';
const knopfVorhersage = element('B_vorhersage');
const knopfPruefen = element('B_pruefen');

function vorhersageAufbauen(el, s) {
  if (s.art === 'Umschalter') {
    el.textContent = s.text;
    zugangSetzen(el, s.zugangsname || s.text, s.zugangsbeschreibung);
    if (s.taste) {
      vorhersageTaste = s.taste.toLowerCase();
      el.setAttribute('aria-keyshortcuts', `Control+${s.taste} Meta+${s.taste}`);
    }
  } else if (s.art === 'Eingabefeld') {
    zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
  }
}

function vorhersageFelder() {
  return (vorhersageNamen?.felder ?? []).map(element);
}

function vorhersageZeigen(form) {
  if (!vorhersageNamen) return;
  knopfVorhersage.setAttribute('aria-pressed', String(form.an));
  element(vorhersageNamen.panel).hidden = !form.an;
  for (const name of vorhersageNamen.verdeckt) element(name).hidden = form.an;
  vorhersageFelder().forEach((feld, k) => {
    if (feld.value !== form.felder[k]) feld.value = form.felder[k];
    const zeile = element(vorhersageNamen.fehler[k]);
    zeile.textContent = form.fehler[k];
    // The line under a field is read with it while it says something.
    if (form.fehler[k]) {
      feld.setAttribute('aria-invalid', 'true');
      feld.setAttribute('aria-describedby', zeile.id);
    } else {
      feld.removeAttribute('aria-invalid');
      feld.removeAttribute('aria-describedby');
    }
  });
  const urteil = element(vorhersageNamen.urteil);
  if (!form.ansagen) {
    if (urteil.textContent !== form.urteil) urteil.textContent = form.urteil;
    return;
  }
  // A live region says a change of its text: emptied first, a verdict that repeats the last
  // is said again.
  urteil.textContent = '';
  setTimeout(() => { urteil.textContent = form.urteil; }, 50);
}

knopfVorhersage.addEventListener('click', () => rufen('vorhersageGewaehlt'));
knopfPruefen.addEventListener('click', () => rufen('pruefenGewaehlt'));
document.addEventListener('keydown', (e) => {
  if (!vorhersageTaste || e.ctrlKey === e.metaKey || e.altKey || e.shiftKey) return;
  if (e.key.toLowerCase() !== vorhersageTaste) return;
  e.preventDefault(); // Ctrl+P would print the page
  befehl('vorhersageGewaehlt');
});
buehne.addEventListener('input', (e) => {
  const k = vorhersageFelder().indexOf(e.target);
  if (k >= 0) rufen('vorhersageBearbeitet', k, e.target.value);
});
buehne.addEventListener('keydown', (e) => {
  if (e.key !== 'Enter' || vorhersageFelder().indexOf(e.target) < 0) return;
  e.preventDefault();
  rufen('pruefenGewaehlt');
});

/** Throws when `empfang` has a method that is no message of the bridge's table (the core
 * itself refuses a receiver that lacks one). */
function empfangPruefen() {
  const namen = kern.nachrichten();
  const fremd = Object.keys(empfang).filter((n) => !namen.includes(n));
  if (fremd.length) throw new Error(`Der Kern kennt die Nachrichten ${fremd.join(', ')} nicht`);
}

// ---------------------------------------------------------------------------------------
// Start: fonts and the module load side by side; the stage is built from the window's
// description and the window starts as soon as the module is ready, the labels wrap as
// soon as their face is there. The focus goes where start-up puts it.

async function starten() {
  const schriften = Promise.all([
    document.fonts.load('13px "Kivora Sans"'),
    document.fonts.load('13px "Kivora Mono"'),
  ]).catch(() => {});
  kern = await KivoraKern();
  empfangPruefen();
  buehneAufbauen(kern.aufbau());
  window.addEventListener('resize', anordnen);
  fingerZeiger.addEventListener('change', anordnen);
  aufloesungBeobachten(); // arranges the page again, and with it sets faktor
  rufen('start', empfang, faktor, trenner);
  if (!beendet) adresseUebernehmen();
  // The compact page begins at the picture.
  if (anordnung !== 'fenster') window.scrollTo(0, 0);
  await schriften;
  labelsUmbrechen();
  buehne.removeAttribute('aria-busy');
}

starten();
