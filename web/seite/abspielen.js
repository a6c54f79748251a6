// Playing t. The core decides what plays and when it stops (core/fenster/TForm1.h): the
// button (and Space on the track bar, which works it) reports a press, a press on the
// track bar reports an input to it (which stops playing before the thumb follows the
// pointer); while the core wants ticks, every animation frame tells it the time. The core
// moves the track bar and names the button.

let taktAn = false;
let taktAnfrage = 0;

function taktSetzen(an) {
  taktAn = an;
  if (an && !taktAnfrage) taktAnfrage = requestAnimationFrame(taktGeben);
  if (!an && taktAnfrage) {
    cancelAnimationFrame(taktAnfrage);
    taktAnfrage = 0;
  }
}

function abspielknopfZeigen({ name, spielt, sichtbar }) {
  knopfAbspielen.setAttribute('aria-label', name);
  knopfAbspielen.title = name;
  knopfAbspielen.setAttribute('aria-pressed', String(spielt));
  knopfAbspielen.hidden = !sichtbar;
}

function taktGeben(jetzt) {
  taktAnfrage = 0;
  if (!taktAn || beendet) return;
  rufen('takt', jetzt);
  if (taktAn && !taktAnfrage) taktAnfrage = requestAnimationFrame(taktGeben);
}

knopfAbspielen.addEventListener('click', () => {
  rufen('abspielenGewaehlt');
  // Space on the track bar works this button (tasten.js). The browser tells a screen reader
  // every value of the focused track bar, fifty a second while t plays, each cutting the
  // last one off. On the play button, now "Anhalten", the student hears the announcements
  // at their pace and stops t with Space as before.
  if (document.activeElement === regler && !knopfAbspielen.hidden
      && knopfAbspielen.getAttribute('aria-pressed') === 'true') knopfAbspielen.focus();
});
regler.addEventListener('pointerdown', () => rufen('zeitGewaehlt', Number(regler.value)));
