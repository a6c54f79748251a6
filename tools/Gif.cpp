/*
 * Encodes a series of pictures into one animated GIF held in memory. A Farbsammlung first gathers
 * the sorted distinct colours of the frames, since the global palette is written ahead of the
 * first frame. GifFilm's constructor then writes the header, palette and loop extension, each bild
 * call appends one frame, and fertig closes the stream and hands out the bytes. Between these
 * calls Datei keeps the giflib handle, the buffer that giflib's callback fills, and the palette
 * indices of the previous frame, against which the next one is compared.
 */
#include "tools/Gif.h"

#include "tools/Ausgabe.h"
#include "desktop/Umwandlung.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kivora::werkzeuge {

namespace {

/// The picture's pixels as opaque RGB; whatever alpha a source carries is not shown.
QImage alsRgb(const QImage& bild)
{
    return bild.format() == QImage::Format_RGB32 ? bild : bild.convertToFormat(QImage::Format_RGB32);
}

// Set on palette entries and pixels alike, so that equal colours are equal as whole QRgb values
// and a binary search finds them.
constexpr QRgb deckend = 0xff000000u;

QString gifFehler(int code)
{
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : desktop::qText(katalog::Text::GifUnbekannt);
}

} // namespace

// Keeps farben_ sorted and free of duplicates by inserting a new colour at its lower_bound; a run
// of one colour skips the search through letzte. The 257th colour is still inserted before the
// method gives up, so farben_ is then too long for a GifFilm.
bool Farbsammlung::sammeln(const QImage& bild)
{
    const QImage rgb = alsRgb(bild);
    QRgb letzte = 0; // no colour: every pixel is opaque
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = zeile[x] | deckend;
            if (c == letzte)
                continue;
            letzte = c;
            const auto stelle = std::lower_bound(farben_.begin(), farben_.end(), c);
            if (stelle != farben_.end() && *stelle == c)
                continue;
            farben_.insert(stelle, c);
            if (farben_.size() > 256)
                return false;
        }
    }
    return true;
}

struct GifFilm::Datei {
    GifFileType* gif = nullptr;
    QByteArray bytes;
    QSize groesse;
    std::vector<QRgb> palette;
    int hundertstel = 2;
    std::vector<std::uint8_t> vorher; ///< the indices of the frame shown so far
    bool erstes = true;

    // giflib calls this for its output. UserData is the Datei passed to EGifOpen, and returning a
    // count other than laenge would mean a failed write.
    static int schreiben(GifFileType* g, const GifByteType* daten, int laenge)
    {
        static_cast<Datei*>(g->UserData)->bytes.append(reinterpret_cast<const char*>(daten), laenge);
        return laenge;
    }

    void pruefen(int ergebnis, const char* schritt) const
    {
        if (ergebnis != GIF_OK)
            throw Ausgabefehler{desktop::qText(katalog::Text::GifFehlerMit)
                                    .arg(QLatin1String(schritt), gifFehler(gif ? gif->Error : 0))};
    }

    // Finds c's position in the sorted palette, which is also its entry in the GIF's colour table.
    // The caller holds the last colour and index, so a run of equal pixels costs one search. A
    // colour outside the palette throws instead of being replaced by a near one.
    std::uint8_t index(QRgb c, QRgb& letzteFarbe, std::uint8_t& letzterIndex) const
    {
        if (c == letzteFarbe)
            return letzterIndex;
        const auto stelle = std::lower_bound(palette.begin(), palette.end(), c);
        if (stelle == palette.end() || *stelle != c)
            throw Ausgabefehler{desktop::qText(katalog::Text::GifFarbe)
                                    .arg(c & 0xffffffu, 6, 16, QLatin1Char('0'))};
        letzteFarbe = c;
        letzterIndex = static_cast<std::uint8_t>(stelle - palette.begin());
        return letzterIndex;
    }
};

GifFilm::GifFilm(QSize groesse, const std::vector<QRgb>& palette, int hundertstel) : datei_(std::make_unique<Datei>())
{
    Datei& d = *datei_;
    d.groesse = groesse;
    d.hundertstel = hundertstel;
    for (const QRgb c : palette)
        d.palette.push_back(c | deckend);
    std::sort(d.palette.begin(), d.palette.end());
    d.palette.erase(std::unique(d.palette.begin(), d.palette.end()), d.palette.end());
    if (d.palette.empty() || d.palette.size() > 256)
        throw Ausgabefehler{desktop::qText(katalog::Text::GifPalette)
                                .arg(d.palette.size())};

    int fehler = 0;
    d.gif = EGifOpen(&d, &Datei::schreiben, &fehler);
    if (!d.gif)
        throw Ausgabefehler{desktop::qText(katalog::Text::GifFehler).arg(gifFehler(fehler))};
    // Must come before the screen descriptor, because the version is written in the header with
    // it.
    EGifSetGifVersion(d.gif, true);

    // A colour table has a power of two entries; the ones beyond the palette stay unused.
    const int bits = GifBitSize(static_cast<int>(d.palette.size()));
    // Five colours give 3 bits and so 8 entries, of which 5 to 7 stay black.
    std::vector<GifColorType> tabelle(std::size_t{1} << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < d.palette.size(); ++i)
        tabelle[i] = GifColorType{static_cast<GifByteType>(qRed(d.palette[i])),
                                  static_cast<GifByteType>(qGreen(d.palette[i])),
                                  static_cast<GifByteType>(qBlue(d.palette[i]))};
    ColorMapObject* karte = GifMakeMapObject(1 << bits, tabelle.data());
    if (!karte)
        throw Ausgabefehler{desktop::qText(katalog::Text::GifSpeicher)};
    const int ergebnis = EGifPutScreenDesc(d.gif, groesse.width(), groesse.height(), bits, 0, karte);
    // giflib keeps its own copy of the map; this one is freed before the result is checked, so
    // that a throw does not leak it.
    GifFreeMapObject(karte);
    d.pruefen(ergebnis, "screen");

    // Loop forever: NETSCAPE2.0, sub-block 1 with the loop count 0 (little-endian).
    static const char anwendung[] = "NETSCAPE2.0";
    static const GifByteType schleife[] = {1, 0, 0};
    d.pruefen(EGifPutExtensionLeader(d.gif, APPLICATION_EXT_FUNC_CODE), "loop");
    d.pruefen(EGifPutExtensionBlock(d.gif, 11, anwendung), "loop");
    d.pruefen(EGifPutExtensionBlock(d.gif, 3, schleife), "loop");
    d.pruefen(EGifPutExtensionTrailer(d.gif), "loop");
}

GifFilm::~GifFilm()
{
    // Null once fertig has taken the handle. Otherwise the close still writes into bytes, which
    // lives until after this body.
    if (datei_->gif) {
        int fehler = 0;
        EGifCloseFile(datei_->gif, &fehler);
    }
}

void GifFilm::bild(const QImage& bild)
{
    Datei& d = *datei_;
    const QImage rgb = alsRgb(bild);
    if (rgb.size() != d.groesse)
        throw Ausgabefehler{desktop::qText(katalog::Text::GifGroesse)};
    const int breite = d.groesse.width();
    const int hoehe = d.groesse.height();

    std::vector<std::uint8_t> jetzt(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    QRgb letzteFarbe = 0;
    std::uint8_t letzterIndex = 0;
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* ziel = jetzt.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite);
        for (int x = 0; x < breite; ++x)
            ziel[x] = d.index(zeile[x] | deckend, letzteFarbe, letzterIndex);
    }

    // The frame is drawn over the one before (disposal: leave in place), so only the
    // rectangle around the changed pixels is stored; an unchanged frame stores one pixel.
    int links = 0, oben = 0, rechts = breite - 1, unten = hoehe - 1;
    if (!d.erstes) {
        // Starts with an inside-out box, so the first differing pixel sets every edge. Changes at
        // (3,2) and (7,5) give links 3, oben 2, rechts 7 and unten 5, hence 5 by 4 pixels.
        links = breite;
        oben = hoehe;
        rechts = -1;
        unten = -1;
        for (int y = 0; y < hoehe; ++y) {
            const std::size_t anfang = static_cast<std::size_t>(y) * static_cast<std::size_t>(breite);
            if (std::memcmp(jetzt.data() + anfang, d.vorher.data() + anfang, static_cast<std::size_t>(breite)) == 0)
                continue;
            oben = std::min(oben, y);
            unten = y;
            for (int x = 0; x < breite; ++x)
                if (jetzt[anfang + static_cast<std::size_t>(x)] != d.vorher[anfang + static_cast<std::size_t>(x)]) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        }
        // No row differed, and the width would come out negative. The pixel at (0,0) repeats its
        // old colour, and the frame still carries its delay.
        if (rechts < 0) {
            links = oben = rechts = unten = 0;
        }
    }

    GraphicsControlBlock steuerung{};
    steuerung.DisposalMode = DISPOSE_DO_NOT;
    steuerung.UserInputFlag = false;
    steuerung.DelayTime = d.hundertstel;
    steuerung.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    EGifGCBToExtension(&steuerung, block);
    d.pruefen(EGifPutExtension(d.gif, GRAPHICS_EXT_FUNC_CODE, 4, block), "frame");
    const int w = rechts - links + 1;
    d.pruefen(EGifPutImageDesc(d.gif, links, oben, w, unten - oben + 1, false, nullptr), "frame");
    for (int y = oben; y <= unten; ++y)
        d.pruefen(EGifPutLine(d.gif, jetzt.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + links, w),
                  "frame");
    // The whole frame is kept, not just the stored rectangle, because the next comparison covers
    // every row.
    d.vorher = std::move(jetzt);
    d.erstes = false;
}

QByteArray GifFilm::fertig()
{
    Datei& d = *datei_;
    int fehler = 0;
    GifFileType* gif = d.gif;
    // Cleared before the close, so that the destructor does not close the handle again, even after
    // the throw below.
    d.gif = nullptr;
    // The close writes the GIF's trailer through the callback, so bytes is complete only
    // afterwards.
    if (EGifCloseFile(gif, &fehler) != GIF_OK)
        throw Ausgabefehler{desktop::qText(katalog::Text::GifFehler).arg(gifFehler(fehler))};
    return std::move(d.bytes);
}

} // namespace kivora::werkzeuge
