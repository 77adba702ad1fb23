// Screenshots of the real window in a few states, written to the build folder, each held
// to the rules of a tidy layout: every control inside its parent, no two side by side
// controls on top of each other, no text cut short, the window on the screen and centred.
// The test command's display has a 1280x1024 screen, a 1366x768 laptop screen, a 1024x600
// one and a 1024x768 one; the window opens on each in turn.
#include "tests/gui/Fonsterfixtur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <map>

namespace dim::test {
namespace {

// Xvfb runs no window manager and so draws no frame. A title bar and a border as a desktop
// draws them at 96 dpi stand in for the frame it would add.
constexpr QMargins Titelrad(1, 32, 1, 1);

// The largest window, frame included, that leaves a 1366x768 laptop screen its task bar.
constexpr QSize Laptopfonster(1340, 690);

QRect medRam(const QWidget* fonster)
{
    const QRect ram = fonster->frameGeometry();
    return ram == fonster->geometry() ? fonster->geometry().marginsAdded(Titelrad) : ram;
}

QScreen* skarmMed(QSize storlek)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == storlek) return s;
    return nullptr;
}

bool eget(const QWidget* w) { return !w->isWindow() && !w->objectName().startsWith("qt_"); }

std::string namn(const QWidget* w)
{
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

// The width a widget needs to show all of its text.
int behovdBredd(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w))
        return w->sizeHint().width();
    if (qobject_cast<const QGroupBox*>(w)) return w->minimumSizeHint().width();
    // A text box shows its whole text inside its frame and margins.
    if (auto* ruta = qobject_cast<const QLineEdit*>(w)) return ruta->fontMetrics().horizontalAdvance(ruta->text()) + 8;
    return 0;
}

class Skarmbild : public FonsterTest {
protected:
    void spara(const char* fil)
    {
        QApplication::processEvents();
        const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
        ASSERT_TRUE(QDir().mkpath(katalog));
        const QString sokvag = QDir(katalog).filePath(QString::fromLatin1(fil));
        EXPECT_TRUE(fonster->grab().save(sokvag)) << sokvag.toStdString();
    }

    // The whole screen, to see where the window stands on it.
    void sparaSkarmen(const char* fil)
    {
        QApplication::processEvents();
        const QString sokvag = QDir(QString::fromUtf8(DIM_SKARMBILDER)).filePath(QString::fromLatin1(fil));
        EXPECT_TRUE(fonster->screen()->grabWindow(0).save(sokvag)) << sokvag.toStdString();
    }

    void forvantaPrydlig(const QWidget* forelder)
    {
        std::vector<const QWidget*> barn;
        for (const QWidget* w : forelder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (eget(w) && w->isVisible()) barn.push_back(w);
        for (const QWidget* w : barn) {
            EXPECT_TRUE(forelder->rect().contains(w->geometry()))
                << namn(w) << " sticks out of " << namn(forelder);
            EXPECT_GE(w->width(), behovdBredd(w)) << namn(w) << " is too narrow for its text";
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << namn(w) << " is too low";
            forvantaPrydlig(w);
        }
        for (std::size_t i = 0; i < barn.size(); ++i)
            for (std::size_t j = i + 1; j < barn.size(); ++j)
                EXPECT_FALSE(barn[i]->geometry().intersects(barn[j]->geometry()))
                    << namn(barn[i]) << " overlaps " << namn(barn[j]);
    }

    // The whole window, title bar included, on the screen's free area, and no larger than a
    // laptop screen allows.
    void forvantaPaSkarmen()
    {
        const QRect yta = fonster->screen()->availableGeometry();
        const QRect ram = medRam(fonster.get());
        EXPECT_TRUE(yta.contains(ram)) << "window with its frame at " << ram.x() << "," << ram.y() << " " << ram.width()
                                       << "x" << ram.height() << " on " << yta.width() << "x" << yta.height();
        EXPECT_LE(ram.width(), Laptopfonster.width());
        EXPECT_LE(ram.height(), Laptopfonster.height());
    }

    // The frame centred on the screen's free area, to the pixel that halving may lose.
    void forvantaCentrerat()
    {
        const QRect yta = fonster->screen()->availableGeometry();
        const QRect ram = fonster->geometry().marginsAdded(fonster->ram());
        EXPECT_LE(std::abs(ram.center().x() - yta.center().x()), 1);
        EXPECT_LE(std::abs(ram.center().y() - yta.center().y()), 1);
    }

    QScrollArea* rullyta() const { return hitta<QScrollArea>("Rullyta"); }

    // Every command whole inside the window and outside the pane that scrolls.
    void forvantaKommandonSynliga() const
    {
        for (const Kontroll* k : {&m.Granska, &m.SkrivUt, &m.Avbryt, &m.Command2}) {
            QWidget* knapp = hitta(*k);
            const QRect plats(knapp->mapTo(fonster.get(), QPoint(0, 0)), knapp->size());
            EXPECT_TRUE(knapp->isVisible() && fonster->rect().contains(plats)) << k->objektnamn() << " is out of view";
            EXPECT_FALSE(rullyta()->isAncestorOf(knapp)) << k->objektnamn() << " scrolls with the pane";
        }
    }

    // "Om programmet" over the window, kept to be looked at, whole on the screen.
    void sparaOmProgrammet(const char* fil)
    {
        auto* knapp = fonster->findChild<QPushButton*>(QStringLiteral("OmProgrammet"));
        ASSERT_NE(knapp, nullptr);
        QTest::mouseClick(knapp, Qt::LeftButton);
        auto* box = fonster->findChild<QMessageBox*>(QStringLiteral("OmProgrammet"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        QTest::qWait(200);
        const QString sokvag = QDir(QString::fromUtf8(DIM_SKARMBILDER)).filePath(QString::fromLatin1(fil));
        EXPECT_TRUE(fonster->screen()->grabWindow(0).save(sokvag)) << sokvag.toStdString();
        EXPECT_TRUE(fonster->screen()->availableGeometry().contains(box->frameGeometry()));
        box->close();
    }

    std::map<std::string, QRect> platser() const
    {
        std::map<std::string, QRect> ut;
        for (const QWidget* w : fonster->findChildren<QWidget*>())
            if (eget(w) && w->isVisible() && !w->objectName().isEmpty())
                ut[w->objectName().toStdString()] = w->geometry();
        return ut;
    }
};

TEST_F(Skarmbild, Start)
{
    spara("start.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    forvantaCentrerat();
    // The whole window fits the 1280-pixel screen, the commands beside the pane included.
    EXPECT_FALSE(rullyta()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(rullyta()->verticalScrollBar()->isVisible());
    forvantaKommandonSynliga();

    // The Swedish letters and signs of the captions are in the font that draws them.
    const QFontMetrics tecken(hitta(m.Ledn1)->font());
    for (QChar c : QString::fromUtf8("åäöÅÄÖ²°")) EXPECT_TRUE(tecken.inFont(c)) << QString(c).toStdString();
    sparaOmProgrammet("om_programmet.png");
}

TEST_F(Skarmbild, RannorOchMark)
{
    const auto fore = platser();
    klicka(m.DirLuft(13));
    klicka(m.Mark1);
    klicka(m.Mark2);
    ASSERT_TRUE(synlig(m.Antrann) && synlig(m.Mavstand) && synlig(m.Roravstand));
    spara("trays_ground.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    // What was shown before stays where it was: the shown controls had their room already.
    const auto efter = platser();
    for (const auto& [n, plats] : fore)
        if (efter.count(n)) {
            EXPECT_EQ(efter.at(n), plats) << n << " moved";
        }
}

TEST_F(Skarmbild, SidaEttMedMineralkabel)
{
    const auto fore = platser();
    auto* rad = hitta<QTabBar>(m.SSTab1);
    QTest::mouseClick(rad, Qt::LeftButton, {}, rad->tabRect(1).center());
    valjIListan(m.Isol, QString::fromUtf8("Mineral 70°C"));
    ASSERT_TRUE(synlig(m.Isolberor));
    spara("page1_mineral.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    // The longer prompts of page 1 move no box.
    const auto efter = platser();
    const Kontroll* boxar[] = {&m.InmatnText, &m.InmatnBox, &m.ResText, &m.StromInst, &m.Forlsatt};
    for (const Kontroll* k : boxar)
        EXPECT_EQ(efter.at(k->objektnamn()), fore.at(k->objektnamn())) << k->objektnamn() << " moved";
}

// ALUS chosen: the line of its rules under the cable's lists, and nothing moved for it.
TEST_F(Skarmbild, AlusRegelrad)
{
    const auto fore = platser();
    valjIListan(m.Ledning, QString::fromUtf8("Hängspiral ALUS"));
    ASSERT_TRUE(synlig(m.Alusregel));
    spara("alus.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    const auto efter = platser();
    for (const auto& [n, plats] : fore)
        if (efter.count(n)) {
            EXPECT_EQ(efter.at(n), plats) << n << " moved";
        }
}

// Inputs the calculation does not take as typed, marked: the window stays as tidy as before.
TEST_F(Skarmbild, Felmarkering)
{
    const auto fore = platser();
    for (const auto& [ruta, text] : {std::pair{&m.InmatnText, "abc"}, std::pair{&m.Paraledn, "2,5"}}) {
        auto* edit = hitta<QLineEdit>(*ruta);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    spara("felmarkering.png");
    forvantaPrydlig(fonster.get());
    const auto efter = platser();
    for (const auto& [n, plats] : fore) EXPECT_EQ(efter.at(n), plats) << n << " moved";
}

// The same window on a screen of another size.
class SkarmbildPa : public Skarmbild {
protected:
    void oppnaPa(QSize storlek)
    {
        skarm = skarmMed(storlek);
        if (!skarm) GTEST_SKIP() << "no " << storlek.width() << "x" << storlek.height() << " screen: run the test command";
        Skarmbild::SetUp();
        ASSERT_EQ(fonster->screen(), skarm);
    }
    void SetUp() override {}
};

TEST_F(SkarmbildPa, LaptopVisarHelaFonstretUtanRullning)
{
    oppnaPa({1366, 768});
    if (IsSkipped() || HasFatalFailure()) return;
    spara("laptop_1366x768.png");
    sparaSkarmen("laptop_screen.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    forvantaCentrerat();
    EXPECT_FALSE(rullyta()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(rullyta()->horizontalScrollBar()->isVisible());

    // Every dependent control shown as well: they had their room already.
    klicka(m.DirLuft(13));
    klicka(m.Mark1);
    klicka(m.Mark2);
    spara("laptop_trays_ground.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    sparaOmProgrammet("laptop_om_programmet.png");
}

TEST_F(SkarmbildPa, LitenSkarmRullarInnehallet)
{
    oppnaPa({1024, 600});
    if (IsSkipped() || HasFatalFailure()) return;
    spara("small_1024x600.png");
    sparaSkarmen("small_screen.png");
    // The window takes the free area, frame and all, and no more; its pane scrolls.
    const QRect yta = fonster->screen()->availableGeometry();
    const QRect ram = medRam(fonster.get());
    EXPECT_TRUE(yta.contains(ram));
    EXPECT_EQ(ram.size(), yta.size());
    QScrollArea* rull = rullyta();
    EXPECT_TRUE(rull->verticalScrollBar()->isVisible());
    EXPECT_TRUE(rull->horizontalScrollBar()->isVisible());

    // The last control of the window can be scrolled into view, inside the window, and
    // the commands stay whole in view wherever the pane stands.
    QWidget* sista = hitta(m.RorLuft(7));
    QWidget* hogerNederst = hitta(m.Mark0);
    for (QWidget* w : {sista, hogerNederst}) {
        rull->ensureWidgetVisible(w, 0, 0);
        QApplication::processEvents();
        const QRect plats(w->mapTo(rull->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(rull->viewport()->rect().contains(plats)) << namn(w) << " cannot be scrolled into view";
        forvantaKommandonSynliga();
    }
}

TEST_F(SkarmbildPa, SmalSkarmHallerKommandonaISikte)
{
    oppnaPa({1024, 768});
    if (IsSkipped() || HasFatalFailure()) return;
    spara("small_1024x768.png");
    sparaSkarmen("small_1024x768_screen.png");
    forvantaPaSkarmen();
    QScrollArea* rull = rullyta();
    EXPECT_TRUE(rull->horizontalScrollBar()->isVisible());
    forvantaKommandonSynliga();
    rull->horizontalScrollBar()->setValue(rull->horizontalScrollBar()->maximum());
    rull->verticalScrollBar()->setValue(rull->verticalScrollBar()->maximum());
    QApplication::processEvents();
    forvantaKommandonSynliga();
    sparaOmProgrammet("small_1024x768_om_programmet.png");
}

}  // namespace
}  // namespace dim::test
