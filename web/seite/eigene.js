// The own signals (" Nr. 4"): every edit of a formula field goes to the core, which draws
// a formula it can take and otherwise sends the field's error line. Typing never moves t
// and never plays; the address follows every edit that draws (a refused one leaves the
// picture, and so the address, as they were).

const formelfelder = [element('E_e'), element('E_g')];
const fehlerzeilen = [element('L_fehler_e'), element('L_fehler_g')];
formelfelder.forEach((f, i) => {
  f.addEventListener('input', () => {
    if (f.value.length > 4 * 200) f.value = f.value.slice(0, 4 * 200); // the core refuses beyond 200
    rufen('formelEingegeben', i, f.value);
    adresseBald();
  });
});
