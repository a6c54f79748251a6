// Exercises (core/fenster/Uebung.h). The toggle, "Nächste Aufgabe" and "Vorige Aufgabe" are
// the core's; the core says whether the toggle is pressed, what the panel reads, what the
// button that goes on says and whether the one that goes back is shown.
// The series' link is the page's own address with the series' fragment. The progress of
// a series (what was typed at each check) is kept in this tab's session storage, so that
// a reload of the same tab shows it again, and never in local storage: on a shared lab
// computer the next student must not see the last one's answers.

const uebungNamen = aufbau.uebung; // the names from the window's description
const knopfUebung = element(uebungNamen.schalter);
const knopfWeiter = element(uebungNamen.weiter);
const knopfZurueck = element(uebungNamen.zurueck);
for (const name of [uebungNamen.panel, uebungNamen.weiter]) element(name).classList.add('vor-formular');
const FORTSCHRITT_SCHLUESSEL = 'kivora2-uebung';

function fortschrittSpeichern() {
  try {
    const zeile = rufen('fortschritt') ?? '';
    if (zeile) sessionStorage.setItem(FORTSCHRITT_SCHLUESSEL, zeile);
    else sessionStorage.removeItem(FORTSCHRITT_SCHLUESSEL);
  } catch {
    // A browser without session storage (or with it switched off) only forgets on reload.
  }
}

function fortschrittLaden() {
  let zeile = null;
  try {
    zeile = sessionStorage.getItem(FORTSCHRITT_SCHLUESSEL);
  } catch {
    return;
  }
  if (zeile) rufen('fortschrittSetzen', zeile);
}

function uebungZeigen(anzeige) {
  knopfUebung.setAttribute('aria-pressed', String(anzeige.an));
  element(uebungNamen.panel).hidden = !anzeige.an;
  knopfWeiter.hidden = !anzeige.an;
  knopfWeiter.textContent = anzeige.naechste;
  knopfZurueck.hidden = !anzeige.vorige;
  element(uebungNamen.titel).textContent = anzeige.titel;
  element(uebungNamen.formeln).textContent = anzeige.text;
  const link = element(uebungNamen.link);
  link.replaceChildren();
  if (anzeige.adresse) {
    const a = document.createElement('a');
    a.href = `${location.pathname}${location.search}#${anzeige.adresse}`;
    a.textContent = uebungNamen.linktext;
    link.append(a);
  }
  fortschrittSpeichern();
}

knopfUebung.addEventListener('click', () => rufen('uebungGewaehlt'));
knopfWeiter.addEventListener('click', () => rufen('naechsteGewaehlt'));
knopfZurueck.addEventListener('click', () => rufen('vorigeGewaehlt'));
