// The language switch "DE | EN" (the core's `sprachschalter`, in the example's panel): the
// page opens again in the other language with what the window shows (the core writes the
// address, the example, the folding, t, the formulas, the colours, the modes) and the
// prediction's numbers, which never enter the address: the tab's session storage carries
// them over the reload, once.

const VORHERSAGE_MITGENOMMEN = 'kivora2.vorhersage';
const knopfSprache = element('B_sprache');

// The current language stands out in the caption ("DE" or "EN").
knopfSprache.replaceChildren(...knopfSprache.textContent.split('|').map((teil, i) => {
  const span = neuesElement('span', {}, teil);
  if (teil.trim().toLowerCase() === textsprache) span.className = 'aktiv';
  return i ? [document.createTextNode('|'), span] : [span];
}).flat());

knopfSprache.addEventListener('click', () => {
  const neu = rufen('spracheUmschalten');
  if (!neu) return;
  spracheMerken(neu.sprache);
  try {
    sessionStorage.setItem(VORHERSAGE_MITGENOMMEN, JSON.stringify(vorhersageFelder().map((feld) => feld.value)));
  } catch {
    // storage refused: the numbers are typed again
  }
  history.replaceState(history.state, '', location.pathname + location.search + (neu.adresse ? `#${neu.adresse}` : ''));
  location.reload();
});

/** After start: the numbers typed before the switch, into the fields as the user typed them. */
function vorhersageUebernehmen() {
  let werte = null;
  try {
    werte = JSON.parse(sessionStorage.getItem(VORHERSAGE_MITGENOMMEN) ?? 'null');
    sessionStorage.removeItem(VORHERSAGE_MITGENOMMEN);
  } catch {
    return;
  }
  if (!Array.isArray(werte)) return;
  vorhersageFelder().forEach((feld, k) => {
    if (typeof werte[k] === 'string' && werte[k] !== '') rufen('vorhersageBearbeitet', k, werte[k]);
  });
}
