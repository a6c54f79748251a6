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
  if (beendet) return;
  const gezeigt = rufen('adresse') ?? '';
  if (location.hash.replace(/^#/, '') !== gezeigt) location.reload();
}
window.addEventListener('hashchange', adresseGeaendert);
window.addEventListener('popstate', adresseGeaendert);

function adresseSchreiben() {
  clearTimeout(adressUhr);
  adressUhr = 0;
  if (beendet) return;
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
