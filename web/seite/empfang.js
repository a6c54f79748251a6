// The core's messages: one method per message of the bridge's table, called by the core
// with the message's arguments.

const fokusZiele = {
  B_beenden: () => knopfBeenden,
  CB_bsp: () => feld,
  RG_klapp: () => radios.find((r) => r.checked) || radios[0],
  TB_zeit: () => regler,
  M_bsp: () => memo,
};

// The controls' names: an element with one of them as id is that control, or holds it.
const beschriebeneNamen = new Set(aufbau.steuerelemente.map((s) => s.name));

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
  bildZeigen() {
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
    memo.readOnly = nurLesen;
    memoZeilen = zeilen;
    memoUmbrechen();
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
  fokussiert() {
    for (let el = document.activeElement; el && el !== buehne; el = el.parentElement) {
      if (beschriebeneNamen.has(el.id)) return el.id;
    }
    return '';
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
    if (form.ansagen) fortschrittSpeichern(); // an exercise's check is part of its series' progress
  },
  grenzen(anzeige) {
    grenzenZeigen(anzeige);
  },
  uebung(anzeige) {
    uebungZeigen(anzeige);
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
    feldfehlerZeigen(formelfelder[feld], text);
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
