// The capture's file: a download of that name.

function herunterladen(name, bytes) {
  try {
    // `bytes` is a view on the module's memory: copied at once.
    const adresse = URL.createObjectURL(new Blob([bytes.slice()], { type: 'image/bmp' }));
    const verweis = document.createElement('a');
    verweis.href = adresse;
    verweis.download = name;
    document.body.append(verweis);
    verweis.click();
    verweis.remove();
    setTimeout(() => URL.revokeObjectURL(adresse), 60000);
    heruntergeladen.add(name);
    return true;
  } catch (fehler) {
    return false;
  }
}
