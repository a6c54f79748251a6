#pragma once
// The renderer's output files. Every name is resolved before anything is written:
// links are followed (one that cannot be resolved is refused), two names of the same
// file are refused, and a sweep refuses to run beside older frames of its pattern that
// it would not overwrite. A regular file (or a new name) is written to a temporary file
// beside it and renamed over it only when every output has been written; an existing
// target that is not a regular file (a device, a FIFO) is written in place, as any Unix
// tool writes to it, and a name of an open descriptor (/dev/stdout, /dev/fd/N) through
// that descriptor, whatever it stands for. A failure names the system's reason (errno's
// text) and leaves no file behind; nothing else reaches stderr. SIGINT, SIGTERM or
// SIGHUP removes the temporary files and then ends the run as the signal would: the
// targets keep what they held before, or, once the renames have begun, all are new.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <csignal>
#include <memory>
#include <vector>

namespace kivora::werkzeuge {

/// Why an output cannot be written: the text of the one line after "kivora2-render: ".
struct Ausgabefehler {
    QString meldung;
};

/// The name of frame `nummer` (from 1) of a sweep to `ausgabe`: NAME-NNNN.EXT beside it.
QString bildname(const QString& ausgabe, int nummer);

/// Throws when the folder of `ausgabe` holds a name of the frame pattern NAME-NNNN.EXT
/// (four digits) other than the frames 1..`anzahl` that the sweep writes; the message
/// names the first such in sorted order.
void alteBilderPruefen(const QString& ausgabe, int anzahl);

/// True when `pfad` names an open descriptor (/dev/stdout, /dev/fd/N), or exists and,
/// after following links, is neither a regular file nor a directory (a device, a FIFO):
/// it is written in place.
bool anOrtZuSchreiben(const QString& pfad);

/// The image's PNG bytes, encoded in memory so that a failing write is reported by
/// our own write and not by the encoder.
QByteArray alsPng(const QImage& bild);

/// A set of outputs committed all at once.
class Ausgaben {
public:
    Ausgaben(); ///< takes over SIGINT, SIGTERM and SIGHUP (unless ignored) while it lives
    ~Ausgaben(); ///< removes the temporary files of an uncommitted run
    Ausgaben(const Ausgaben&) = delete;
    Ausgaben& operator=(const Ausgaben&) = delete;

    /// Resolves every name; throws for a name that cannot be written (a missing folder,
    /// a directory, a link that cannot be resolved) and for two names of one file.
    void anmelden(const QStringList& pfade);

    /// Writes the content of a name given to `anmelden`: a regular or new target into
    /// its temporary file now; an in-place target is kept until `festschreiben`.
    void schreiben(const QString& pfad, const QByteArray& daten);

    /// Writes the in-place targets first (they cannot be taken back), then renames the
    /// temporary files over their targets.
    void festschreiben();

    struct Ziel;

private:
    Ziel& ziel(const QString& pfad);
    void aufraeumen();  ///< removes every temporary file
    void haltPruefen(); ///< after a stop signal: removes them and ends by that signal
    std::vector<std::unique_ptr<Ziel>> ziele_;
    std::vector<struct sigaction> vorherigeHalte_;
};

} // namespace kivora::werkzeuge
