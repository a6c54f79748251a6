// Start: the core is there and the stage built (kern.js, buehne.js); the window starts,
// and the labels and the memo wrap as soon as their face is there. The focus goes where
// start-up puts it.

empfangPruefen();
reihenfolgeSetzen();
window.addEventListener('resize', anordnen);
fingerZeiger.addEventListener('change', anordnen);
aufloesungBeobachten(); // arranges the page again, and with it sets faktor
rufen('start', empfang, faktor, trenner);
if (!beendet) {
  fortschrittLaden();
  adresseUebernehmen();
}
if (!beendet) vorhersageUebernehmen();
// The compact page begins at the picture.
if (anordnung !== 'fenster') window.scrollTo(0, 0);
await schriftenGeladen;
labelsUmbrechen();
memoUmbrechen();
buehne.removeAttribute('aria-busy');
