// A screenshot of the review window over the main window on the real display, written to
// the build folder beside the main window's, and the report held to the window it is in.
#include "tests/gui/Granskningsfixtur.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace dim::test {
namespace {

class GranskningSkarmbild : public GranskningsTest {
protected:
    void spara(const QPixmap& bild, const char* fil)
    {
        const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
        ASSERT_TRUE(QDir().mkpath(katalog));
        const QString sokvag = QDir(katalog).filePath(QString::fromLatin1(fil));
        EXPECT_TRUE(bild.save(sokvag)) << sokvag.toStdString();
    }
};

TEST_F(GranskningSkarmbild, RapportForTreKablarIMark)
{
    m.InmatnText.setText("95");
    m.Paraledn.setText("3");
    m.InmatnBox.setValtIndex(1);
    klicka(m.Mark2);
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    QApplication::processEvents();
    spara(u->grab(), "granskning.png");
    spara(u->screen()->grabWindow(0), "granskning_skarm.png");

    EXPECT_TRUE(u->screen()->geometry().contains(u->frameGeometry()));
    // Every line of the report stands inside the client area, top to bottom.
    const Inspelning& rapport = u->yta()->inspelning();
    int nederst = 0;
    for (const Ritoperation& op : rapport.operationer())
        if (op.slag == Ritoperation::Slag::Text) nederst = std::max(nederst, op.a.y + rapport.radhojd());
    EXPECT_LE(nederst, Utskrift::Hojd) << "the last line is cut off";
}

// The longest reports, each saved to be looked at: every line whole inside the window, on
// a screen that has room for it.
TEST_F(GranskningSkarmbild, LangstaRapporterna)
{
    const struct {
        const char* fil;
        std::function<void(NyOverlast&)> fall;
    } fall[] = {
        {"granskning_sida1.png", [](NyOverlast& f) { f.SSTab1.setFlik(1); f.InmatnText.setText("250"); }},
        {"granskning_parallella.png",
         [](NyOverlast& f) {
             f.SSTab1.setFlik(0);
             f.InmatnText.setText("95");
             f.Paraledn.setText("3");
             f.InmatnBox.setValtIndex(0);
         }},
        {"granskning_mark.png", [](NyOverlast& f) { f.DirLuft(14).setVarde(0); f.Mark1.setVarde(1); f.Markkab.setText("3"); f.MarkAvst(2).valj(); }},
    };
    for (const auto& [fil, stall_in] : fall) {
        stall_in(m);
        Utskrift* u = granska();
        ASSERT_NE(u, nullptr);
        QApplication::processEvents();
        spara(u->grab(), fil);
        auto* rulle = qobject_cast<QScrollArea*>(u->centralWidget());
        ASSERT_NE(rulle, nullptr);
        EXPECT_FALSE(rulle->horizontalScrollBar()->isVisible()) << fil;
        EXPECT_FALSE(rulle->verticalScrollBar()->isVisible()) << fil;
        EXPECT_EQ(rulle->viewport()->size(), u->yta()->size()) << fil;
    }
}

// On a screen lower than the report the window keeps to the screen and the report scrolls
// down to its last line.
TEST_F(GranskningSkarmbild, RullarPaLagSkarm)
{
    TearDown();
    skarm = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == QSize(1024, 600)) skarm = s;
    if (!skarm) GTEST_SKIP() << "no 1024x600 screen: run the test command";
    SetUp();
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->screen(), skarm);
    QApplication::processEvents();
    spara(u->screen()->grabWindow(0), "granskning_liten_skarm.png");
    // Without a window manager the window stands at the corner, without a frame: its size
    // leaves the room a title bar and a border take.
    const QSize medRam = u->geometry().marginsAdded(QMargins(1, 32, 1, 1)).size();
    EXPECT_LE(medRam.width(), skarm->availableGeometry().width());
    EXPECT_LE(medRam.height(), skarm->availableGeometry().height());
    auto* rulle = qobject_cast<QScrollArea*>(u->centralWidget());
    ASSERT_NE(rulle, nullptr);
    EXPECT_TRUE(rulle->verticalScrollBar()->isVisible());
    rulle->verticalScrollBar()->setValue(rulle->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const Inspelning& rapport = u->yta()->inspelning();
    int sista = 0;
    for (const Ritoperation& op : rapport.operationer())
        if (op.slag == Ritoperation::Slag::Text) sista = std::max(sista, op.a.y + rapport.radhojd());
    const QPoint fot = u->yta()->mapTo(rulle->viewport(), punkt(u->yta(), 500, sista));
    EXPECT_TRUE(rulle->viewport()->rect().contains(fot)) << "the last line cannot be scrolled into view";
}

}  // namespace
}  // namespace dim::test
