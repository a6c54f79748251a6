// The example box: an editable field with a list of the examples. What the field shows
// after an edit (its text, the selection, the item) is the core's answer; an input
// method's text counts only once it is committed.

let beispielIndex = -1;
let aktiv = -1; // the highlighted option while the list is open

function beispielZeigen(index) {
  beispielIndex = index;
  optionen.forEach((o, i) => o.setAttribute('aria-selected', String(i === index)));
}

function listeOffen() {
  return !liste.hidden;
}

function aktivSetzen(i) {
  aktiv = i;
  optionen.forEach((o, j) => o.classList.toggle('aktiv', j === i));
  if (i >= 0) feld.setAttribute('aria-activedescendant', optionen[i].id);
  else feld.removeAttribute('aria-activedescendant');
}

function listeOeffnen() {
  liste.hidden = false;
  feld.setAttribute('aria-expanded', 'true');
  pfeil.setAttribute('aria-expanded', 'true');
  aktivSetzen(beispielIndex >= 0 ? beispielIndex : 0);
}

function listeSchliessen() {
  liste.hidden = true;
  feld.setAttribute('aria-expanded', 'false');
  pfeil.setAttribute('aria-expanded', 'false');
  aktivSetzen(-1);
}

// The core counts characters (code points), the field UTF-16 units.
function zeichenVor(text, einheiten) {
  return [...text.slice(0, einheiten)].length;
}

function einheitenVor(text, zeichen) {
  return [...text].slice(0, zeichen).join('').length;
}

function feldZeigen(stand) {
  if (!stand) return;
  if (feld.value !== stand.text) feld.value = stand.text;
  if (document.activeElement === feld) {
    feld.setSelectionRange(einheitenVor(stand.text, stand.anfang), einheitenVor(stand.text, stand.ende));
  }
  beispielZeigen(stand.itemIndex);
  if (listeOffen()) aktivSetzen(stand.itemIndex);
}

function eintragWaehlen(i) {
  listeSchliessen();
  feldZeigen(rufen('beispielGewaehlt', i));
}

function feldBearbeitet(eingefuegt) {
  const text = feld.value;
  feldZeigen(rufen('beispielBearbeitet', text, zeichenVor(text, feld.selectionStart), eingefuegt));
}

let komponiert = false; // an input method is composing text in the field
feld.addEventListener('compositionstart', () => { komponiert = true; });
feld.addEventListener('compositionend', () => {
  komponiert = false;
  feldBearbeitet(true);
});
feld.addEventListener('input', (e) => {
  // Composed text is reported when the composition ends, as one insertion.
  if (komponiert || e.isComposing || e.inputType === 'insertCompositionText') return;
  feldBearbeitet(e.inputType?.startsWith('insert') ?? false);
});

feld.addEventListener('keydown', (e) => {
  if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    e.preventDefault();
    if (!listeOffen()) {
      listeOeffnen();
    } else if (!e.altKey) {
      const schritt = e.key === 'ArrowDown' ? 1 : -1;
      aktivSetzen(Math.max(0, Math.min(optionen.length - 1, aktiv + schritt)));
    } else {
      listeSchliessen();
    }
  } else if (e.key === 'Enter' && listeOffen()) {
    e.preventDefault();
    if (aktiv >= 0) eintragWaehlen(aktiv);
    else listeSchliessen();
  } else if (e.key === 'Escape' && listeOffen()) {
    e.preventDefault();
    listeSchliessen();
  }
});

feld.addEventListener('blur', () => listeSchliessen());

// A finger's tap on the field or the arrow opens the list without focusing the field, which
// would raise the screen's keyboard over the list; a second tap on the field focuses it for
// typing. A tap elsewhere closes the list.
let perFinger = false; // the last pointer pressed was a finger; its tap's mouse events follow
document.addEventListener('pointerdown', (e) => {
  perFinger = e.pointerType === 'touch';
  if (listeOffen() && !element('CB_bsp').contains(e.target)) listeSchliessen();
}, true);

feld.addEventListener('mousedown', (e) => {
  if (!perFinger || e.button !== 0 || document.activeElement === feld || listeOffen()) return;
  e.preventDefault();
  listeOeffnen();
});

pfeil.addEventListener('mousedown', (e) => {
  e.preventDefault(); // the focus stays in the field
  if (!perFinger) feld.focus();
  if (listeOffen()) listeSchliessen();
  else listeOeffnen();
});

liste.addEventListener('mousedown', (e) => e.preventDefault());
liste.addEventListener('click', (e) => {
  const i = optionen.indexOf(e.target.closest('[role="option"]'));
  if (i >= 0) eintragWaehlen(i);
});
liste.addEventListener('mousemove', (e) => {
  const i = optionen.indexOf(e.target.closest('[role="option"]'));
  if (i >= 0) aktivSetzen(i);
});
