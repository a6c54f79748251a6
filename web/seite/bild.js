// The picture: the core's RGBA buffer into the canvas.

const zeichner = leinwand.getContext('2d', { alpha: false });
// The picture as an ImageData on the module's memory, kept while that memory, the buffer's
// place and size stay (a growing memory gets a new ArrayBuffer).
let bildDaten = null;

// The canvas lost what it showed (a resize, or a context the browser dropped and gave back):
// the next copy is the whole picture.
let leinwandLeer = true;
leinwand.addEventListener('contextrestored', () => {
  leinwandLeer = true;
  bildZeichnen();
});

function bildZeichnen() {
  const { breite, hoehe, daten, geaendert } = kern.bildpunkte();
  if (leinwand.width !== breite || leinwand.height !== hoehe) {
    leinwand.width = breite;
    leinwand.height = hoehe;
    leinwandLeer = true;
  }
  if (bildDaten?.width !== breite || bildDaten.height !== hoehe || bildDaten.data.buffer !== daten.buffer
      || bildDaten.data.byteOffset !== daten.byteOffset) {
    bildDaten = new ImageData(new Uint8ClampedArray(daten.buffer, daten.byteOffset, daten.length), breite, hoehe);
  }
  // The one copy of the pixels on their way to the screen, made before the core runs again:
  // only the rectangles that can have changed since the last copy (a step moves a few
  // strokes), the whole picture when the canvas holds none.
  if (leinwandLeer) {
    zeichner.putImageData(bildDaten, 0, 0);
    leinwandLeer = false;
    return;
  }
  for (let i = 0; i + 3 < geaendert.length; i += 4) {
    zeichner.putImageData(bildDaten, 0, 0, geaendert[i], geaendert[i + 1], geaendert[i + 2], geaendert[i + 3]);
  }
}
