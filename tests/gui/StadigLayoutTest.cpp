// No control moves or changes size when the input rules show, hide or re-caption another:
// hidden controls keep their room, and a changing caption has room for its longest text.
#include "tests/gui/Fonsterfixtur.h"

#include <QTabBar>

#include <functional>
#include <map>

namespace dim::test {
namespace {

// Where each named widget on show stands in the window.
using Platser = std::map<std::string, QRect>;

class StadigLayout : public FonsterTest {
protected:
    Platser platser() const
    {
        QApplication::processEvents();
        // Measured in the scrolled pane, which a small screen scrolls as the focus moves.
        const QWidget* ruta = hitta("Mitt");
        Platser ut;
        for (const QWidget* w : ruta->findChildren<QWidget*>())
            if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                ut[w->objectName().toStdString()] = QRect(w->mapTo(ruta, QPoint(0, 0)), w->size());
        return ut;
    }

    // Each widget on show both times stands where it stood.
    static void forvantaSamma(const Platser& fore, const Platser& efter, const std::string& steg)
    {
        for (const auto& [namn, plats] : fore)
            if (auto hittad = efter.find(namn); hittad != efter.end()) {
                EXPECT_EQ(hittad->second, plats) << namn << " moved or changed size after " << steg;
            }
    }
};

struct Steg {
    const char* namn;
    std::function<void()> gor;
};

TEST_F(StadigLayout, IngenKontrollFlyttarSigNarEnAnnanVisasEllerDoljs)
{
    auto klick = [this](const Kontroll& k) { return [this, &k] { klicka(k); }; };
    auto valj = [](Kombinationsruta& lista, int index) { return [&lista, index] { lista.setValtIndex(index); }; };
    // Every showing, hiding and re-captioning that the input rules cause, and back again.
    const Steg steg[] = {
        {"ticking the perforated tray", klick(m.DirLuft(13))},
        {"unticking the ladder", klick(m.DirLuft(14))},
        {"ticking directly in ground", klick(m.Mark1)},
        {"ticking ducts in ground", klick(m.Mark2)},
        {"Al/Cu", valj(m.Material, 1)},
        {"PEX/EPR, which shows Fullskärm", valj(m.Isol, 1)},
        {"Mineral 70°C, which re-captions it", valj(m.Isol, 2)},
        {"PVC, which hides it", valj(m.Isol, 0)},
        {"page 1, which re-captions the prompts", [this] { m.SSTab1.setFlik(1); }},
        {"ALUS, which hangs the cable in air alone", valj(m.Ledning, 3)},
        {"multi-core again", valj(m.Ledning, 0)},
        {"page 0", [this] { m.SSTab1.setFlik(0); }},
        {"ticking the ladder", klick(m.DirLuft(14))},
        {"ticking the hanging cable", klick(m.DirLuft(15))},
        {"ticking the tray again", klick(m.DirLuft(13))},
    };

    const QSize fonstret = fonster->size();
    const Platser start = platser();
    Platser fore = start;
    for (const Steg& s : steg) {
        s.gor();
        const Platser efter = platser();
        forvantaSamma(fore, efter, s.namn);
        // Also against the start: a control that went back where it was only by chance
        // of the last step would show here.
        forvantaSamma(start, efter, std::string(s.namn) + ", against the start");
        EXPECT_EQ(fonster->size(), fonstret) << "the window changed size after " << s.namn;
        fore = efter;
    }
    // The round ends where it began, and every control of the start is on show again.
    for (const auto& [namn, plats] : start) EXPECT_TRUE(fore.count(namn)) << namn << " is no longer shown";
}

}  // namespace
}  // namespace dim::test
