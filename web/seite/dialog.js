// Message dialogs: one at a time, answered later through the export `antwort`.

const dialogWarteschlange = [];
let dialogOffen = null;

function knopfBeschriften(knopf, text) {
  const stelle = text.indexOf('&');
  if (stelle < 0 || stelle === text.length - 1) {
    knopf.textContent = text;
    return '';
  }
  const zeichen = text[stelle + 1];
  const unterstrichen = document.createElement('u');
  unterstrichen.textContent = zeichen;
  knopf.replaceChildren(text.slice(0, stelle), unterstrichen, text.slice(stelle + 2));
  knopf.accessKey = zeichen.toLowerCase();
  return zeichen.toLowerCase();
}

function dialogZeigen(anfrage) {
  if (dialogOffen) {
    dialogWarteschlange.push(anfrage);
    return;
  }
  dialogOffen = anfrage;
  // The modal dialog makes the rest of the page inert; when it closes, a screen reader
  // would hear the live region's last announcement again as new.
  ansage.textContent = '';
  element('dialog_titel').textContent = anfrage.titel;
  element('dialog_text').textContent = anfrage.text.replace(/\r/g, '\n');
  element('dialog_symbol').className = `dialog-symbol ${anfrage.typ}`;
  const knoepfe = element('dialog_knoepfe');
  knoepfe.replaceChildren();
  let standard = null;
  anfrage.tasten = new Map();
  for (const { code, text } of anfrage.knoepfe) {
    const knopf = document.createElement('button');
    knopf.type = 'button';
    const taste = knopfBeschriften(knopf, text);
    if (taste) anfrage.tasten.set(taste, code);
    knopf.addEventListener('click', () => dialogBeantworten(code));
    knoepfe.append(knopf);
    if (code === anfrage.standard) standard = knopf;
  }
  dialogFenster.showModal();
  (standard || knoepfe.firstElementChild)?.focus();
}

function dialogBeantworten(code) {
  const anfrage = dialogOffen;
  if (!anfrage) return;
  dialogOffen = null;
  dialogFenster.close();
  if (anfrage.id >= 0) rufen('antwort', anfrage.id, code);
  if (dialogWarteschlange.length && !beendet) dialogZeigen(dialogWarteschlange.shift());
}

dialogFenster.addEventListener('cancel', (e) => {
  // Escape answers as the core says ("Nein" where the dialog offers it); the page's own
  // report has only its default.
  e.preventDefault();
  if (dialogOffen) dialogBeantworten(dialogOffen.escape ?? dialogOffen.standard);
});

dialogFenster.addEventListener('keydown', (e) => {
  if (!dialogOffen || e.ctrlKey || e.metaKey || e.key.length !== 1) return;
  // As in a classic message box, the marked letter of a button answers with it.
  const code = dialogOffen.tasten.get(e.key.toLowerCase());
  if (code !== undefined) {
    e.preventDefault();
    dialogBeantworten(code);
  }
});
