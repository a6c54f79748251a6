// The stage from the window's description: each control becomes the element of its kind,
// with its name as id, inside its parent's element; the client area's own controls then
// stand in the arrangement's order (reihenfolge, below), which the focus follows. It gets its
// texts, items, accessible name and description, and its place as the custom properties
// --links, --oben, --breite, --hoehe (px, relative to its parent), which style.css uses;
// style.css gives each kind its look.

const buehne = element('buehne');
const ansage = element('ansage');

/** A rectangle as the custom properties --links, --oben, --breite, --hoehe (px), each
 * name after `vorsilbe`. */
function platzSetzen(el, rechteck, vorsilbe = '') {
  for (const [name, wert] of Object.entries(rechteck)) el.style.setProperty(`--${vorsilbe}${name}`, `${wert}px`);
}

function zugangSetzen(el, name, beschreibung) {
  if (name) el.setAttribute('aria-label', name);
  if (beschreibung) el.setAttribute('aria-description', beschreibung);
}

/** An element with its attributes; `true` stands for an attribute without a value. */
function neuesElement(tag, attribute = {}, ...kinder) {
  const el = document.createElement(tag);
  for (const [name, wert] of Object.entries(attribute)) {
    if (wert === true) el.setAttribute(name, '');
    else el.setAttribute(name, wert);
  }
  el.append(...kinder);
  return el;
}

const SVG = 'http://www.w3.org/2000/svg';

/** The play button's icon from the core's shapes: one path for each state. */
function abspielsymbol({ seite, spielen, anhalten }) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${seite} ${seite}`);
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('focusable', 'false');
  for (const [klasse, vielecke] of [['spielen', spielen], ['anhalten', anhalten]]) {
    const pfad = document.createElementNS(SVG, 'path');
    pfad.setAttribute('class', klasse);
    pfad.setAttribute('d', vielecke.map((p) => {
      const punkte = [];
      for (let i = 0; i < p.length; i += 2) punkte.push(`${p[i]} ${p[i + 1]}`);
      return `M${punkte.join(' L')}z`;
    }).join(''));
    svg.append(pfad);
  }
  return svg;
}

// The example box's options and the folding group's buttons, made from the description.
let optionen = [];
let radios = [];
// The labels that wrap their words, once their face is there (labelsUmbrechen).
const umbrechenLabels = [];

function kombifeld(s) {
  const listeId = `${s.name}_liste`;
  const eingabe = neuesElement('input', {
    id: `${s.name}_feld`, type: 'text', role: 'combobox', 'aria-autocomplete': 'both', 'aria-expanded': 'false',
    'aria-controls': listeId, autocomplete: 'off', spellcheck: 'false',
  });
  zugangSetzen(eingabe, s.zugangsname, s.zugangsbeschreibung);
  const knopf = neuesElement('button', {
    type: 'button', id: `${s.name}_pfeil`, tabindex: '-1', 'aria-controls': listeId, 'aria-expanded': 'false',
    'aria-label': aufbau.listenknopfName,
  });
  optionen = s.eintraege.map((eintrag, i) =>
    neuesElement('li', { id: `${s.name}_${i}`, role: 'option', 'aria-selected': 'false' }, eintrag));
  const liste = neuesElement('ul', { id: listeId, role: 'listbox', hidden: true, 'aria-label': s.zugangsname },
    ...optionen);
  return neuesElement('div', { class: 'kombifeld' }, eingabe, knopf, liste);
}

function radiogruppe(s) {
  const knoepfe = s.eintraege.map((eintrag, i) => neuesElement('label', { class: 'radio', id: `${s.name}_${i}` },
    neuesElement('input', { type: 'radio', name: s.name, value: String(i) }), neuesElement('span', {}, eintrag)));
  radios = knoepfe.map((k) => k.firstChild);
  const el = neuesElement('div', { class: 'radiogruppe', role: 'radiogroup' }, ...knoepfe);
  zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
  return el;
}

/** The key that works this control from anywhere in the window, if any. */
function tasteFuer(name) {
  return aufbau.tasten.find((t) => t.strg && t.ziel === name);
}

/** The element of a control's kind, before its place, colour and visibility. */
function elementFuer(s) {
  const beschreibt = s.bezug ? aufbau.steuerelemente.find((f) => f.name === s.bezug) : null;
  switch (s.art) {
    case 'Zeichenflaeche': {
      const el = neuesElement('canvas', { class: 'zeichenflaeche', role: 'img' });
      zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
      return el;
    }
    case 'Panel':
      return neuesElement('div', { class: 'panel' });
    case 'Label': {
      // A label names its field (a click focuses it); its text wraps the classic way.
      const el = neuesElement(beschreibt ? 'label' : 'div', { class: 'label' }, s.text);
      if (beschreibt) el.htmlFor = beschreibt.name;
      if (s.umbruch) umbrechenLabels.push({ el, text: s.text, breite: s.lage.breite });
      return el;
    }
    case 'Knopf': {
      // The caption keeps its spaces; its name is the caption's words, as it is read.
      const el = neuesElement('button', { type: 'button', class: 'knopf' }, s.text);
      zugangSetzen(el, s.zugangsname || s.text.trim().replace(/ +/g, ' '), s.zugangsbeschreibung);
      return el;
    }
    case 'Umschalter': {
      const el = neuesElement('button', { type: 'button', class: 'knopf umschalter', 'aria-pressed': 'false' }, s.text);
      zugangSetzen(el, s.zugangsname || s.text, s.zugangsbeschreibung);
      return el;
    }
    case 'Abspielknopf': {
      // Shown with the track bar; the core names it and says whether it is pressed.
      const el = neuesElement('button', { type: 'button', class: 'knopf abspielknopf', 'aria-pressed': 'false', hidden: true },
        abspielsymbol(aufbau.abspielsymbol));
      zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
      return el;
    }
    case 'Kombifeld':
      return kombifeld(s);
    case 'Radiogruppe':
      return radiogruppe(s);
    case 'Memo': {
      const el = neuesElement('textarea', { class: 'memo', spellcheck: 'false' });
      zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
      return el;
    }
    case 'Zeitregler': {
      // Shown by start-up; its range and steps are the description's.
      const { anfang, ende, zeilenschritt } = aufbau.zeitbereich;
      const el = neuesElement('input', {
        type: 'range', class: 'zeitregler', min: String(anfang), max: String(ende), step: String(zeilenschritt),
        value: '0', hidden: true,
      });
      zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
      return el;
    }
    case 'Formelfeld':
    case 'Eingabefeld': {
      const formel = s.art === 'Formelfeld';
      const el = neuesElement('input', {
        type: 'text', class: formel ? 'formel' : 'feld', autocomplete: 'off', spellcheck: 'false',
        ...(formel ? { autocapitalize: 'off' } : {}),
      });
      zugangSetzen(el, s.zugangsname, s.zugangsbeschreibung);
      return el;
    }
    case 'Fehlerzeile':
      // Read with its field (aria-describedby, below, or feldfehlerZeigen). What is new in
      // it the core's announcement says, once.
      return neuesElement('div', { class: 'fehlerzeile' });
    case 'Meldung':
      // Read where it stands; what is new in it the core's announcement says, once.
      return neuesElement('div', { class: 'meldung' });
    default:
      throw new Error(`Unbekannte Art ${s.art} für ${s.name}`);
  }
}

function buehneErzeugen() {
  buehne.setAttribute('aria-label', aufbau.anwendungsname);
  // The controls' text size and a label's line, for style.css.
  document.documentElement.style.setProperty('--groesse', `${aufbau.schriftgroesse}px`);
  document.documentElement.style.setProperty('--zeile', `${aufbau.zeilenhoehe}px`);
  document.documentElement.style.setProperty('--fehlerfarbe', aufbau.fehlerfarbe);
  buehne.style.setProperty('--buehne-breite', `${aufbau.clientflaeche.breite}px`);
  buehne.style.setProperty('--buehne-hoehe', `${aufbau.clientflaeche.hoehe}px`);
  for (const s of aufbau.steuerelemente) {
    const el = elementFuer(s);
    el.id = s.name;
    platzSetzen(el, s.lage);
    if (s.farbe) el.style.setProperty('--farbe', s.farbe);
    if (s.schrift === 'Fenster') el.classList.add('fensterschrift');
    if (s.leiste) platzSetzen(el, s.leiste, 'leiste-');
    const taste = tasteFuer(s.name);
    if (taste) el.setAttribute('aria-keyshortcuts', `Control+${taste.taste} Meta+${taste.taste}`);
    // Hidden until the behaviour shows it; a button that a key reaches from anywhere
    // stays in the page, where the arrangement decides whether it shows (style.css).
    if (!s.sichtbar) {
      if (taste) el.classList.add('nur-taste');
      else el.hidden = true;
    }
    // A control of the window that the compact arrangement leaves out.
    if (!s.eltern && s.kompaktfolge < 0) el.classList.add('nicht-kompakt');
    (s.eltern ? element(s.eltern) : buehne).insertBefore(el, s.eltern ? null : ansage);
  }
  // An error line describes its field, as the page's only description where the field has
  // none of its own (feldfehlerZeigen adds it to one the field has).
  for (const s of aufbau.steuerelemente) {
    if (s.art === 'Fehlerzeile' && !steuerelementNamens(s.bezug).zugangsbeschreibung) {
      element(s.bezug).setAttribute('aria-describedby', s.name);
    }
  }
}

function steuerelementNamens(name) {
  return aufbau.steuerelemente.find((s) => s.name === name);
}

/** A field's description: what it asks and, while its text is refused, what is wrong with
 * it; the field marked invalid then. Read with the field when it takes the focus. */
function feldfehlerZeigen(feld, fehler) {
  const eigene = steuerelementNamens(feld.id).zugangsbeschreibung;
  if (eigene) feld.setAttribute('aria-description', fehler ? `${eigene}. ${fehler}` : eigene);
  if (fehler) feld.setAttribute('aria-invalid', 'true');
  else feld.removeAttribute('aria-invalid');
}

buehneErzeugen();

// The stage's elements in the page's order, which the focus follows (reihenfolgeSetzen): on
// the window the core's focus order; in the compact arrangement the order of the core's
// description, top to bottom as the eye sees them.
const reihenfolge = (() => {
  const oben = aufbau.steuerelemente.filter((s) => !s.eltern);
  return {
    fenster: aufbau.fensterfolge.map(element),
    kompakt: [...oben.filter((s) => s.kompaktfolge >= 0).sort((a, b) => a.kompaktfolge - b.kompaktfolge),
      ...oben.filter((s) => s.kompaktfolge < 0)].map((s) => element(s.name)),
  };
})();

// Labels wrap their words the classic way (the core's rule), measured in their face.
function labelsUmbrechen() {
  const messer = document.createElement('canvas').getContext('2d');
  messer.font = `${aufbau.schriftgroesse}px "Kivora Sans"`;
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

// The memo's lines as the core sets them. While they are the example's text (read-only) they
// are shown wrapped the classic way at the memo's width, measured in its face (the core's
// rule, as the labels'), and the memo wraps nothing itself (style.css): every browser breaks
// them where the core decides. Text the user types into the editable memo wraps as it comes.
let memoZeilen = [''];
function memoUmbrechen() {
  const stil = getComputedStyle(memo);
  const breite = memo.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight);
  let zeilen = memoZeilen;
  if (memo.readOnly && breite > 0) {
    // Measured at a hundred times the size: the face's own advances, which every browser
    // scales alike, where at the memo's size each engine rounds them its own way (WebKit to
    // whole pixels, which broke a line of example 3 that fits elsewhere).
    const gross = 100;
    const messer = document.createElement('canvas').getContext('2d');
    messer.font = `${stil.fontStyle} ${stil.fontWeight} ${parseFloat(stil.fontSize) * gross}px ${stil.fontFamily}`;
    const breiteVon = (text) => messer.measureText(text).width / gross;
    zeilen = memoZeilen.flatMap((z) => rufen('umbrechen', z, breite, breiteVon) ?? [z]);
  }
  const text = zeilen.join('\n');
  if (memo.value !== text) memo.value = text;
}

// The elements the later parts work with.
const leinwand = element('bild');
const feld = element('CB_bsp_feld');
const pfeil = element('CB_bsp_pfeil');
const liste = element('CB_bsp_liste');
const gruppe = element('RG_klapp');
const regler = element('TB_zeit');
const memo = element('M_bsp');
// Another arrangement, or the memo shown again, gives it another width.
new ResizeObserver(memoUmbrechen).observe(memo);
const knopfBeenden = element('B_beenden');
const knopfInvertieren = element('B_invert');
const knopfSpeichern = element('B_bmp');
const knopfAbspielen = element('B_abspielen');
const dialogFenster = element('dialog');
