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

const empfang = {
  // The end of a call into the core: what it changed of what a step shows, in one answer
  // (web/Schnittstelle.md), each part only where it changed.
  geaendert(antwort) {
    if (beendet) return; // the stage has given way to the line that says so
    if (antwort.regler) {
      regler.value = String(antwort.regler.position);
      regler.hidden = !antwort.regler.sichtbar;
      reglerFuellen();
    }
    if (antwort.abspielen) abspielknopfZeigen(antwort.abspielen);
    if (antwort.takt !== undefined) taktSetzen(antwort.takt);
    if (antwort.grenzen) grenzenZeigen(antwort.grenzen);
    if (antwort.bild) bildZeichnen(antwort.bild, antwort.punkte);
    if (antwort.zeit !== undefined) regler.setAttribute('aria-valuetext', antwort.zeit);
    if (antwort.adresse) adresseBald();
    if (antwort.ansage) ansageBeantworten(antwort.ansage);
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
  vorhersage(form) {
    vorhersageZeigen(form);
    if (form.ansagen) fortschrittSpeichern(); // an exercise's check is part of its series' progress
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
  },
};
