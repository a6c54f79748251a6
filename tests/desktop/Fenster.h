#pragma once
// A window as the program starts it, with every dialog answered and recorded.

#include "Bildschirm.h"
#include "Dialoge.h"
#include "TForm1.h"
#include "Zustand.h"

#include <QSize>

#include <memory>
#include <vector>

namespace kivora::test {

class Dialogprotokoll {
public:
    explicit Dialogprotokoll(platform::Knopf antwort = platform::Knopf::OK) : antwort(antwort)
    {
        platform::antworterSetzen([this](const platform::DialogAnfrage& d) {
            anfragen.push_back(d);
            for (platform::Knopf k : d.knoepfe)
                if (k == this->antwort)
                    return k;
            return d.standard;
        });
    }
    ~Dialogprotokoll() { platform::antworterSetzen({}); }
    /// The texts of the error reports shown so far.
    std::vector<QString> fehler() const
    {
        std::vector<QString> f;
        for (const auto& d : anfragen)
            if (d.art == platform::DialogArt::Fehler)
                f.push_back(d.text);
        return f;
    }

    platform::Knopf antwort;
    std::vector<platform::DialogAnfrage> anfragen;
};

/// Starts a window on a screen of the given size, shown as at its first display.
class Programm {
public:
    explicit Programm(QSize bildschirm = {1280, 1024})
    {
        platform::bildschirmgroesseVorgeben(bildschirm);
        plot::zustandZuruecksetzen();
        form = std::make_unique<app::TForm1>();
        form->ersteDarstellung();
    }
    ~Programm()
    {
        form.reset();
        platform::bildschirmgroesseVorgeben(std::nullopt);
    }
    app::TForm1& operator*() { return *form; }
    app::TForm1* operator->() { return form.get(); }

    Dialogprotokoll dialoge;
    std::unique_ptr<app::TForm1> form;
};

} // namespace kivora::test
