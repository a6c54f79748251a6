// The picture: the core's RGBA buffer into the canvas.

const zeichner = leinwand.getContext('2d', { alpha: false });
// The picture as an ImageData on the module's memory, kept while the core's buffer (its
// number) and the memory stay: a growing memory gets a new ArrayBuffer and leaves the old
// one empty.
let bildDaten = null;
let bildPuffer = -1;

// The canvas lost what it showed (a resize, or a context the browser dropped and gave back):
// the next copy is the whole picture.
let leinwandLeer = true;
leinwand.addEventListener('contextrestored', () => {
  const punkte = rufen('bildpunkte');
  if (punkte?.daten) bildZeichnen(null, punkte);
});

/**
 * Copies the core's picture into the canvas: `geaendert` the buffer's number, then the
 * device-pixel rectangles x, y, width, height outside of which the picture is the one
 * copied before (null: the whole picture), `punkte` the buffer `{breite, hoehe, daten}`.
 * Both are views on the module's memory, read before the core runs again.
 */
function bildZeichnen(geaendert, punkte) {
  if (!geaendert || geaendert[0] !== bildPuffer || !bildDaten || bildDaten.data.byteLength === 0
      || bildDaten.data.buffer !== punkte.daten.buffer) {
    if (geaendert) bildPuffer = geaendert[0];
    const { breite, hoehe, daten } = punkte;
    bildDaten = new ImageData(new Uint8ClampedArray(daten.buffer, daten.byteOffset, daten.length), breite, hoehe);
  }
  const { width: breite, height: hoehe } = bildDaten;
  if (leinwand.width !== breite || leinwand.height !== hoehe) {
    leinwand.width = breite;
    leinwand.height = hoehe;
    leinwandLeer = true;
  }
  // The one copy of the pixels on their way to the screen, made before the core runs again:
  // only the rectangles that can have changed since the last copy (a step moves a few
  // strokes), the whole picture when the canvas holds none.
  if (leinwandLeer || !geaendert) {
    zeichner.putImageData(bildDaten, 0, 0);
    leinwandLeer = false;
    return;
  }
  for (let i = 1; i + 3 < geaendert.length; i += 4) {
    zeichner.putImageData(bildDaten, 0, 0, geaendert[i], geaendert[i + 1], geaendert[i + 2], geaendert[i + 3]);
  }
}
