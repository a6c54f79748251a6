#pragma once
// The renderer's animated GIF: the frames of a sweep in one file that plays them in a
// loop, without loss. The picture has few colours, so one global palette holds every
// colour of every frame exactly; a frame after the first stores only the rectangle that
// changed and leaves the rest of the previous frame in place. Encoded with giflib into
// memory, so that the renderer's own output (tools/Ausgabe.h) writes the bytes.

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <memory>
#include <vector>

namespace kivora::werkzeuge {

/// The colours of a picture, collected over its frames.
class Farbsammlung {
public:
    /// Adds the colours of `bild`; false once more than 256 were seen.
    bool sammeln(const QImage& bild);
    /// The colours seen, sorted; at most 257 (one beyond the GIF's 256).
    const std::vector<QRgb>& farben() const { return farben_; }

private:
    std::vector<QRgb> farben_;
};

/// A GIF89a of frames of one size that loops forever (the NETSCAPE2.0 extension, loop
/// count 0), each shown for `hundertstel` hundredths of a second.
class GifFilm {
public:
    /// `palette`: every colour the frames use, 1..256 of them. Throws `Ausgabefehler`
    /// when giflib cannot start.
    GifFilm(QSize groesse, const std::vector<QRgb>& palette, int hundertstel);
    ~GifFilm();
    GifFilm(const GifFilm&) = delete;
    GifFilm& operator=(const GifFilm&) = delete;

    /// Adds a frame of the film's size whose every colour is in the palette.
    void bild(const QImage& bild);
    /// Ends the file and returns its bytes.
    QByteArray fertig();

    struct Datei;

private:
    std::unique_ptr<Datei> datei_;
};

} // namespace kivora::werkzeuge
