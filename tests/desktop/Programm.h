#pragma once
// A desktop window as the program starts it, with every dialog answered and recorded.

#include "core/fenster/Behandler.h"
#include "core/plot/Zustand.h"
#include "desktop/Bildschirm.h"
#include "desktop/Dialoge.h"
#include "desktop/Hauptfenster.h"
#include "tests/desktop/Hilfen.h"

#include <QSize>

#include <memory>
#include <string>
#include <vector>

namespace kivora::test {

class Dialogprotokoll {
public:
    explicit Dialogprotokoll(desktop::Dialogknopf antwort = desktop::Dialogknopf::OK) : antwort(antwort)
    {
        desktop::antworterSetzen([this](const desktop::DialogAnfrage& d) {
            anfragen.push_back(d);
            for (desktop::Dialogknopf k : d.knoepfe)
                if (k == this->antwort)
                    return k;
            return d.standard;
        });
    }
    ~Dialogprotokoll() { desktop::antworterSetzen({}); }
    Dialogprotokoll(const Dialogprotokoll&) = delete;
    Dialogprotokoll& operator=(const Dialogprotokoll&) = delete;

    /// The texts of the error reports shown so far.
    std::vector<std::string> fehler() const
    {
        std::vector<std::string> f;
        for (const auto& d : anfragen)
            if (d.art == desktop::DialogArt::Fehler)
                f.push_back(d.text);
        return f;
    }

    desktop::Dialogknopf antwort;
    std::vector<desktop::DialogAnfrage> anfragen;
};

/// Starts a window on a screen of the given size, shown as at its first display.
class Programm {
public:
    explicit Programm(QSize bildschirm = {1280, 1024})
    {
        desktop::bildschirmgroesseVorgeben(bildschirm);
        plot::zustandZuruecksetzen();
        fenster::behandlerZuruecksetzen();
        form = std::make_unique<desktop::Hauptfenster>();
        form->ersteDarstellung();
    }
    ~Programm()
    {
        form.reset();
        desktop::bildschirmgroesseVorgeben(std::nullopt);
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    desktop::Hauptfenster& operator*() { return *form; }
    desktop::Hauptfenster* operator->() { return form.get(); }

    Dialogprotokoll dialoge;
    std::unique_ptr<desktop::Hauptfenster> form;
};

} // namespace kivora::test
