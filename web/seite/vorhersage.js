// Predict, then check (core/fenster/Vorhersage.h). The toggle (a click, or its key) and
// "Prüfen" (or Enter in a field) are the core's; every edit of a field goes to the core,
// which says what the form shows: the fields, the line under each, the verdict. The verdict
// is a live region of its own, said once when it is new.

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
