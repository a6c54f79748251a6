// The window's keys, from the core's table: Ctrl with a letter works its control from
// anywhere (Cmd on macOS and iPadOS, where Cmd+S would otherwise save the page and Cmd+P
// print it); a key alone works its control while the named one has the focus (Space on the
// track bar, the play button). Each works its control as a click does. The compact
// arrangement shows the buttons that only keys reach on the window, for screens without a
// keyboard. Not while a dialog is open.

function befehl(name) {
  if (beendet || dialogOffen) return;
  rufen(name);
}

function tastenbefehl(e) {
  if (e.altKey || e.shiftKey) return null;
  const strg = e.ctrlKey !== e.metaKey;
  if (!strg && (e.ctrlKey || e.metaKey)) return null;
  return aufbau.tasten.find((t) => t.strg === strg && e.key.toUpperCase() === t.taste
    && (!t.fokus || e.target === element(t.fokus))) ?? null;
}

document.addEventListener('keydown', (e) => {
  const t = tastenbefehl(e);
  if (!t || beendet || dialogOffen) return;
  e.preventDefault();
  element(t.ziel).click();
});

knopfInvertieren.addEventListener('click', () => befehl('invertieren'));
knopfSpeichern.addEventListener('click', () => befehl('speichern'));
