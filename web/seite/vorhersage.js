// Predict, then check (core/fenster/Vorhersage.h). The toggle (a click, or its key) and
// "Prüfen" (or Enter in a field) are the core's; every edit of a field goes to the core,
// which says what the form shows: the fields, the line under each, the verdict. What is new
// of it is said by the core's announcement (ansage.js), once; the verdict stands read where
// it is, no live region of its own.

const vorhersageNamen = aufbau.vorhersage; // the form's names from the window's description
const knopfVorhersage = element('B_vorhersage');
const knopfPruefen = element('B_pruefen');

function vorhersageFelder() {
  return vorhersageNamen.felder.map(element);
}

function vorhersageZeigen(form) {
  knopfVorhersage.setAttribute('aria-pressed', String(form.an));
  element(vorhersageNamen.panel).hidden = !form.an;
  for (const name of vorhersageNamen.verdeckt) element(name).hidden = form.an;
  vorhersageFelder().forEach((feld, k) => {
    if (feld.value !== form.felder[k]) feld.value = form.felder[k];
    element(vorhersageNamen.fehler[k]).textContent = form.fehler[k];
    feldfehlerZeigen(feld, form.fehler[k]);
  });
  const urteil = element(vorhersageNamen.urteil);
  if (urteil.textContent !== form.urteil) urteil.textContent = form.urteil;
}

knopfVorhersage.addEventListener('click', () => rufen('vorhersageGewaehlt'));
knopfPruefen.addEventListener('click', () => rufen('pruefenGewaehlt'));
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
