#pragma once
// The main window with its review window, as the program wires them.

#include "report/qt/Utskriftshallare.h"
#include "report/qt/Malaryta.h"
#include "report/qt/Rapportyta.h"
#include "report/qt/Utskrift.h"
#include "tests/gui/Fonsterfixtur.h"

#include <QImage>

#include <memory>

namespace dim::test {

class GranskningsTest : public FonsterTest {
protected:
    std::unique_ptr<Utskriftshallare> granskning;

    void SetUp() override
    {
        FonsterTest::SetUp();
        granskning = std::make_unique<Utskriftshallare>(m, fonster.get());
        m.anslut(*granskning);
    }

    // A click on the main window's button, and the review window it opened.
    Utskrift* granska()
    {
        klicka(m.Granska);
        Utskrift* u = granskning->finns();
        if (u) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(u));
        }
        return u;
    }

    // The client area as it paints itself now.
    static QImage bild(Utskrift* u) { return u->yta()->grab().toImage(); }

    // A point of the client area given in twips.
    static QPoint punkt(const QWidget* yta, int x, int y)
    {
        return {Malaryta::Pixlar(x, yta->logicalDpiX()), Malaryta::Pixlar(y, yta->logicalDpiY())};
    }
};

inline bool mork(QRgb farg) { return qGray(farg) < 96; }

}  // namespace dim::test
