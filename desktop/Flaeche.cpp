/*
 * Keeps the drawn picture in one of two stores, chosen by the pixel ratio, and binds the canvas to
 * the sink that writes into it. Changing the ratio unbinds the canvas, ends the painter, copies
 * the old picture, builds the new store and draws the copy into it.
 */
#include "desktop/Flaeche.h"

#include "core/canvas/Canvas.h"
#include "core/canvas/Pixelpuffer.h"
#include "core/plot/Zustand.h"
#include "desktop/MalerSenke.h"
#include "desktop/Umwandlung.h"

#include <QRect>

#include <cmath>

namespace kivora::desktop {

Flaeche::Flaeche(canvas::Canvas& canvas, QSize groesse, qreal dpr) : canvas_(canvas), groesse_(groesse)
{
    anlegen(dpr);
}

// The canvas outlives the surface, so it must let go of the sink before the members are destroyed.
Flaeche::~Flaeche()
{
    canvas_.binden(nullptr);
    malerBeenden();
}

void Flaeche::anlegen(qreal dpr)
{
    // Unbinding comes first, as it flushes pending drawing into the old store, and that may still
    // need the painter.
    canvas_.binden(nullptr);
    malerBeenden();
    // A deep copy, because the view may share the buffer's memory, which is freed below.
    const QImage vorher = (puffer_ || !bild_.isNull()) ? ansicht().copy() : QImage();
    const int faktor = static_cast<int>(std::lround(dpr));
    pufferSenke_.reset();
    puffer_.reset();
    malerSenke_.reset();
    bild_ = QImage();
    // A ratio of 2.0 rounds to 2 and takes the buffer; 1.25 rounds to 1, differs from it and takes
    // the image.
    if (faktor >= 1 && faktor <= 3 && dpr == faktor) {
        puffer_ = std::make_unique<canvas::Pixelpuffer>(groesse_.width(), groesse_.height(), faktor,
                                                        canvas::Pixelformat::XRGB32);
        pufferSenke_ = std::make_unique<canvas::PufferSenke>(*puffer_);
        canvas_.binden(pufferSenke_.get());
    } else {
        bild_ = QImage(groesse_ * dpr, QImage::Format_RGB32);
        bild_.setDevicePixelRatio(dpr);
        // The painter is opened at the first drawing and again after each `malerBeenden`, so the
        // image can be read in between.
        malerSenke_ = std::make_unique<MalerSenke>([this]() -> QPainter& {
            if (!maler_) {
                maler_ = std::make_unique<QPainter>(&bild_);
                maler_->setRenderHint(QPainter::Antialiasing, false);
                maler_->setRenderHint(QPainter::TextAntialiasing, false);
            }
            return *maler_;
        });
        canvas_.binden(malerSenke_.get());
    }
    // Written in place: an image made over the core's const pixels, or a second holder
    // of the painted image, would be copied by the toolkit at the first write and leave
    // the surface as it was.
    QImage imPuffer = puffer_ ? QImage(reinterpret_cast<uchar*>(puffer_->daten()), puffer_->geraeteBreite(),
                                       puffer_->geraeteHoehe(), puffer_->geraeteBreite() * 4, QImage::Format_RGB32)
                              : QImage();
    if (puffer_)
        imPuffer.setDevicePixelRatio(puffer_->faktor());
    QImage& neu = puffer_ ? imPuffer : bild_;
    if (vorher.isNull()) {
        neu.fill(qFarbe(plot::bild.farbe_hintergrund));
    } else {
        // What was shown stays, scaled, until it is drawn anew.
        QPainter p(&neu);
        // The target is in logical pixels, so the old picture fills the same area whatever the two
        // ratios are.
        p.drawImage(QRect(QPoint(0, 0), groesse_), vorher);
    }
}

qreal Flaeche::pixelverhaeltnis() const
{
    return puffer_ ? puffer_->faktor() : bild_.devicePixelRatio();
}

QImage Flaeche::ansicht() const
{
    if (puffer_) {
        // The const pointer makes the view read-only: writing to the returned image detaches a
        // copy and leaves the buffer alone.
        QImage bild(reinterpret_cast<const uchar*>(puffer_->daten()), puffer_->geraeteBreite(), puffer_->geraeteHoehe(),
                    puffer_->geraeteBreite() * 4, QImage::Format_RGB32);
        bild.setDevicePixelRatio(puffer_->faktor());
        return bild;
    }
    return bild_;
}

void Flaeche::malerBeenden()
{
    if (maler_) {
        maler_->end();
        maler_.reset();
    }
}

} // namespace kivora::desktop
