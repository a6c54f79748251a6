// The own signals (" Nr. 4"): every edit of a formula field goes to the core, which draws
// a formula it can take and otherwise sends the field's error line. Typing never moves t
// and never plays; the address follows every edit that draws (a refused one leaves the
// picture, and so the address, as they were).

const formelfelder = [element('E_e'), element('E_g')];
const fehlerzeilen = [element('L_fehler_e'), element('L_fehler_g')];
formelfelder.forEach((f, i) => {
  f.addEventListener('input', () => {
    // What the field holds, from the window's description: more than the core reads, which
    // it refuses with the field's error line.
    if (f.value.length > aufbau.formelfeldZeichen) f.value = f.value.slice(0, aufbau.formelfeldZeichen);
    rufen('formelEingegeben', i, f.value);
    adresseBald();
  });
});
