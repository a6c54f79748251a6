// The page of KIVORA_2: it turns the core's messages into page elements and the user's
// actions into calls of the core. Its parts (web/seite/, joined in the order that
// web/CMakeLists.txt lists them) are appended to the emscripten glue, so that the site has
// one JavaScript module; `KivoraKern` is the glue's factory of the core. The messages and
// exports are those of the bridge's table (web/Bruecke.h): the core calls the method of
// `empfang` of a message's name, the page calls the module's function of an export's name.
//
// The stage is the window's client area. Its elements are built from the core's
// description of the window (`aufbau`, part buehne.js): kinds, nesting, texts, places,
// names. It is scaled as a whole to the browser window where its text stays readable;
// elsewhere (a phone, a small window) the same elements stand in a compact arrangement,
// upright or sideways. The canvas shows the picture from a buffer of k × k device pixels
// per CSS pixel that the core draws, k = min(3, ⌈displayed scale × devicePixelRatio⌉).
//
// This part loads the core: the module waits for it at its top level, so every later part
// finds the core and the stage's elements there.

const element = (id) => document.getElementById(id);

// Numbers follow the browser's language, as the desktop follows its locale; `?lang=de`
// forces a language (tests, or a German lecture on an English machine).
const sprache = (new URLSearchParams(location.search).get('lang') || navigator.language || '').toLowerCase();
const trenner = sprache.startsWith('de') ? ',' : '.';

// The faces load beside the core; the labels wrap once they are there (start.js).
const schriftenGeladen = Promise.all([
  document.fonts.load('1em "Kivora Sans"'),
  document.fonts.load('1em "Kivora Mono"'),
]).catch(() => {});
// An embedding page may hand the module its options (`kivoraKernOptionen`); the bridge's
// test counts the crossings through them.
const kern = await KivoraKern(globalThis.kivoraKernOptionen ?? {});

// The language of the texts: the address's `sprache=`, else the one this browser
// remembers, else German (the core decides, before it describes the window). A language
// the address names is remembered for the next visit, as is one the switch chooses
// (sprache.js). The page's `lang` follows it, so that a screen reader reads with its voice.
const SPRACHE_GEMERKT = 'kivora2.sprache';
function spracheGemerkt() {
  try {
    return localStorage.getItem(SPRACHE_GEMERKT) ?? '';
  } catch {
    return ''; // storage refused (a private window, a policy): nothing remembered
  }
}
function spracheMerken(kuerzel) {
  try {
    localStorage.setItem(SPRACHE_GEMERKT, kuerzel);
  } catch {
    // not remembered; the address still carries it
  }
}
const textsprache = kern.spracheWaehlen(location.hash, spracheGemerkt());
if (/(^#?|&)sprache=(de|en)(&|$)/.test(location.hash)) spracheMerken(textsprache);
document.documentElement.lang = textsprache;
const aufbau = kern.aufbau();

let faktor = 1;
let beendet = false;
const heruntergeladen = new Set();

// Calls into the core. A failure of the module itself or of the bridge (not a run-time
// error of a handler, which the core reports with its own dialog) is logged and shown as
// the default error report.

function moduleFehler(fehler) {
  console.error(fehler);
  dialogZeigen({ id: -1, typ: 'fehler', titel: 'KIVORA_2', text: String(fehler.message || fehler) + '.',
    knoepfe: [{ code: 0, text: 'OK' }], standard: 0 });
}

function rufen(name, ...argumente) {
  if (beendet) return undefined;
  try {
    if (typeof kern[name] !== 'function') throw new Error(`Der Kern hat keine Funktion ${name}`);
    return kern[name](...argumente);
  } catch (fehler) {
    moduleFehler(fehler);
    return undefined;
  }
}
