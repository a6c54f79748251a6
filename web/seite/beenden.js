// Ending: the stage gives way to one line and a link that starts the program again.

function beenden() {
  if (beendet) return;
  adresseSchreiben(); // the last state, which the link starts again
  beendet = true;
  dialogWarteschlange.length = 0;
  if (dialogFenster.open) dialogFenster.close();
  buehne.remove();
  const neustart = element('neustart');
  neustart.href = location.href;
  // A link to the same address with a fragment only jumps to the fragment: load the
  // page again, which starts the program in the address's state.
  neustart.addEventListener('click', (e) => {
    if (e.button !== 0 || e.ctrlKey || e.shiftKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    location.reload();
  });
  element('beendet_text').textContent = aufbau.texte.beendet;
  neustart.textContent = aufbau.texte.neustart;
  element('beendet').hidden = false;
  document.title = 'KIVORA_2';
  neustart.focus();
}

knopfBeenden.addEventListener('click', () => rufen('beenden'));
