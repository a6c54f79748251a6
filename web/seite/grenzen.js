// The view of the limits (core/fenster/Grenzentafel.h). The toggle (a click, or its key)
// is the core's; the core says whether it is pressed, where its panel stands and what it
// reads, and which controls a panel of either mode covers now (told after the prediction's
// form, so that it holds for both). Turning it on or off and a case entered are the core's
// announcement (ansage.js).

const grenzenNamen = aufbau.grenzen; // the view's names from the window's description
const knopfGrenzen = element(grenzenNamen.schalter);

function grenzenZeigen(anzeige) {
  knopfGrenzen.setAttribute('aria-pressed', String(anzeige.an));
  const panel = element(grenzenNamen.panel);
  panel.hidden = !anzeige.an;
  platzSetzen(panel, anzeige.lage);
  const text = element(grenzenNamen.text);
  if (text.textContent !== anzeige.text) text.textContent = anzeige.text;
  for (const name of grenzenNamen.verdeckbar) element(name).hidden = anzeige.verdeckt.includes(name);
}

knopfGrenzen.addEventListener('click', () => rufen('grenzenGewaehlt'));
