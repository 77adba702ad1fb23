// The review window: opened by Granska beside a main window that stays usable, its client
// area painted from the recorded report whenever it is exposed.
#include "tests/gui/Granskningsfixtur.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QMenuBar>
#include <QPalette>

#include <functional>

namespace dim::test {
namespace {

TEST_F(GranskningsTest, GranskaOppnarFonstretUtanAttLasaHuvudfonstret)
{
    EXPECT_EQ(granskning->finns(), nullptr) << "created before it was needed";
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->isVisible());
    EXPECT_EQ(u->windowTitle(), QString::fromUtf8("Granskning av resultatet"));
    EXPECT_EQ(u->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The main window goes on working while the review is open.
    klicka(m.DirLuft(13));
    EXPECT_TRUE(m.DirLuft(13).ikryssad());
}

TEST_F(GranskningsTest, KlientytanIFastaTwips)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const QWidget* yta = u->yta();
    EXPECT_EQ(yta->size(), QSize(Malaryta::Pixlar(7845, yta->logicalDpiX()), Malaryta::Pixlar(8310, yta->logicalDpiY())));
    auto* rulle = qobject_cast<QScrollArea*>(u->centralWidget());
    ASSERT_NE(rulle, nullptr);
    EXPECT_EQ(rulle->widget(), yta);
    // On a screen with room for it the whole area shows at once.
    EXPECT_EQ(rulle->viewport()->size(), yta->size());
    const QList<QAction*> kommandon = u->menuBar()->actions();
    ASSERT_EQ(kommandon.size(), 3);
    EXPECT_EQ(kommandon[0]->text(), QString::fromUtf8("&Stäng"));
    EXPECT_EQ(kommandon[1]->text(), QString::fromUtf8("Skriv &ut"));
    EXPECT_EQ(kommandon[2]->text(), QString::fromUtf8("Spara som &PDF…"));
    for (const QAction* k : kommandon) EXPECT_EQ(k->menu(), nullptr) << k->text().toStdString();
}

TEST_F(GranskningsTest, SkissenSynsDarDenStar)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const QImage b = bild(u);
    const QWidget* yta = u->yta();
    // The cable from x 600 to 5500 at y 400, the busbar at x 600 from y 200 to 600.
    for (int x : {700, 2500, 4000, 5400}) EXPECT_TRUE(mork(b.pixel(punkt(yta, x, 400)))) << "cable at " << x;
    for (int y : {250, 550}) EXPECT_TRUE(mork(b.pixel(punkt(yta, 600, y)))) << "busbar at " << y;
    // The fuse's outline, above and below the cable.
    EXPECT_TRUE(mork(b.pixel(punkt(yta, 1250, 300))));
    EXPECT_TRUE(mork(b.pixel(punkt(yta, 1250, 500))));
    // Beside the sketch, the window's own background.
    const QColor bakgrund = yta->palette().color(QPalette::Base);
    EXPECT_EQ(b.pixelColor(punkt(yta, 7000, 650)), bakgrund);
    EXPECT_EQ(b.pixelColor(punkt(yta, 3000, 560)), bakgrund);
}

// The report's places were made for a narrow 8-point sans font with Arial's metrics.
TEST_F(GranskningsTest, RapportensTypsnitt)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const QFontInfo info(u->yta()->font());
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans")) << "not installed, or another face stands in";
    // The face is drawn at whole pixels: 11 of them at 96 dpi are 8.25 pt.
    EXPECT_DOUBLE_EQ(u->yta()->font().pointSizeF(), 8.0);
    EXPECT_NEAR(info.pointSizeF(), 8.0, 0.4);
}

// The area grows to the widest and to the lowest line, with the left margin again on the
// right and below, and never below its designed size. Each case has a longest line of its own.
TEST_F(GranskningsTest, KlientytanRymmerVarjeRad)
{
    const struct {
        const char* namn;
        std::function<void(NyOverlast&)> fall;
        bool storre;
    } fall[] = {
        {"page 1", [](NyOverlast& f) { f.SSTab1.setFlik(1); }, false},
        {"parallel cables, common fuse", [](NyOverlast& f) { f.Paraledn.setText("12"); f.InmatnBox.setValtIndex(1); }, false},
        {"ground block", [](NyOverlast& f) { f.DirLuft(14).setVarde(0); f.Mark2.setVarde(1); f.Markror.setText("4"); }, false},
        {"a very long typed setting", [](NyOverlast& f) { f.SSTab1.setFlik(1); f.InmatnText.setText(std::string(150, '9')); }, true},
    };
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    for (const auto& [namn, stall_in, storre] : fall) {
        stall_in(m);
        granska();
        const Rapportyta* yta = u->yta();
        const QFontMetricsF matt(yta->font(), const_cast<Rapportyta*>(yta));
        int hoger = 0, nederst = 0;
        for (const Ritoperation& op : yta->inspelning().operationer())
            if (op.slag == Ritoperation::Slag::Text) {
                hoger = std::max(hoger, op.a.x + static_cast<int>(matt.horizontalAdvance(QString::fromStdString(op.text))
                                                                   * 1440 / yta->logicalDpiX()));
                nederst = std::max(nederst, op.a.y + yta->inspelning().radhojd());
            }
        const int bredd = yta->width() * 1440 / yta->logicalDpiX(), hojd = yta->height() * 1440 / yta->logicalDpiY();
        EXPECT_GE(bredd, hoger + 500 - 15) << namn;
        EXPECT_GE(hojd, nederst + 500 - 15) << namn;
        EXPECT_GE(yta->width(), Malaryta::Pixlar(Utskrift::Bredd, yta->logicalDpiX())) << namn;
        EXPECT_GE(yta->height(), Malaryta::Pixlar(Utskrift::Hojd, yta->logicalDpiY())) << namn;
        EXPECT_EQ(bredd > Utskrift::Bredd + 15, storre) << namn << ": " << bredd << " twips";
    }
}

// A screen reader finds the sketch's values and every line of the report as the area's text.
TEST_F(GranskningsTest, RapportenLasesAvSkarmlasaren)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    QAccessibleInterface* yta = QAccessible::queryAccessibleInterface(u->yta());
    ASSERT_NE(yta, nullptr);
    EXPECT_EQ(yta->text(QAccessible::Name), QStringLiteral("Granskningsrapport"));
    QStringList rader;
    for (const std::string& r : u->yta()->inspelning().rader()) rader << QString::fromStdString(r);
    EXPECT_EQ(yta->text(QAccessible::Description), rader.join(QLatin1Char('\n')));
    EXPECT_TRUE(rader.contains(QStringLiteral("OBS!!")));
    m.InmatnText.setText("95");
    EXPECT_TRUE(yta->text(QAccessible::Description).contains(QString::fromUtf8("Enkel kabel  95/ 50 mm²  Cu/Cu  PVC")));
}

TEST_F(GranskningsTest, TextenIFonstretsTypsnitt)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const Inspelning& rapport = u->yta()->inspelning();
    EXPECT_EQ(rapport.radhojd(), Malaryta::Radhojd(u->yta()->font(), u->yta()));
    // "OBS!!" on the second line, from x 500: its letters leave dark pixels there.
    const QImage b = bild(u);
    const QPoint start = punkt(u->yta(), 500, 700 + rapport.radhojd());
    const int hojd = QFontMetrics(u->yta()->font()).height();
    const int bredd = QFontMetrics(u->yta()->font()).horizontalAdvance(QStringLiteral("OBS!!"));
    int morka = 0;
    for (int y = start.y(); y < start.y() + hojd; ++y)
        for (int x = start.x(); x < start.x() + bredd; ++x) morka += mork(b.pixel(x, y));
    EXPECT_GT(morka, 10);
    int fore = 0;  // nothing left of the margin on that line
    for (int y = start.y(); y < start.y() + hojd; ++y)
        for (int x = 0; x < start.x() - 1; ++x) fore += mork(b.pixel(x, y));
    EXPECT_EQ(fore, 0);
}

// What is painted comes from the recording, so it is the same however often the window
// is exposed, and the report is there once however often Granska is pressed.
TEST_F(GranskningsTest, SammaBildEfterTackningOchNyGranskning)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const QImage forsta = bild(u);
    u->yta()->repaint();
    EXPECT_EQ(bild(u), forsta);
    EXPECT_EQ(granska(), u) << "a second window";
    EXPECT_EQ(bild(u), forsta);
}

// While the review is on show it follows the main window: every calculation draws it
// again, without taking the focus from the box being typed in.
TEST_F(GranskningsTest, FoljerHuvudfonstretMedanDenVisas)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const QImage fore = bild(u);
    auto* area = hitta<QLineEdit>(m.InmatnText);
    // The user goes back to the main window, which the review had come in front of.
    fonster->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fonster.get(); }));
    area->setFocus();
    area->selectAll();
    QTest::keyClicks(area, "95");
    EXPECT_NE(bild(u), fore);
    const std::vector<std::string> rader = u->yta()->inspelning().rader();
    EXPECT_NE(std::find(rader.begin(), rader.end(), "Enkel kabel  95/ 50 mm²  Cu/Cu  PVC"), rader.end());
    EXPECT_EQ(std::count(rader.begin(), rader.end(), "OBS!!"), 1) << "drawn over itself";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), fonster.get());
    EXPECT_EQ(QApplication::focusWidget(), area);

    // A hidden review stays as it was until it is shown again.
    u->Stang()->trigger();
    m.Paraledn.setText("3");
    EXPECT_EQ(u->yta()->inspelning().rader(), rader);
}

// Following the main window never rewrites what the user types; Granska corrects the
// count, and that correction's calculation leaves one report, not two.
TEST_F(GranskningsTest, FoljerUtanAttRattaAntaletMenGranskaRattar)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    auto* antal = hitta<QLineEdit>(m.Paraledn);
    antal->setFocus();
    antal->selectAll();
    QTest::keyClicks(antal, "0,5");
    EXPECT_EQ(m.Paraledn.text(), "0,5");
    std::vector<std::string> rader = u->yta()->inspelning().rader();
    EXPECT_NE(std::find(rader.begin(), rader.end(), "Enkel kabel  25/ 16 mm²  Cu/Cu  PVC"), rader.end());

    const int fore = m.Antal_Berakningar();
    granska();
    EXPECT_EQ(m.Paraledn.text(), "1");
    EXPECT_LE(m.Antal_Berakningar() - fore, 30);
    rader = u->yta()->inspelning().rader();
    EXPECT_EQ(std::count(rader.begin(), rader.end(), "OBS!!"), 1);
    EXPECT_NE(std::find(rader.begin(), rader.end(), "Anhopning av 1 kablar "), rader.end());
}

// The review closes as windows do, by its access key, Escape or Ctrl+W; F1 opens the help
// from it as from the main window.
TEST_F(GranskningsTest, Tangenter)
{
    const struct {
        const char* namn;
        Qt::Key tangent;
        Qt::KeyboardModifiers med;
    } stang[] = {{"Alt+S", Qt::Key_S, Qt::AltModifier},
                 {"Escape", Qt::Key_Escape, Qt::NoModifier},
                 {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const auto& [namn, tangent, med] : stang) {
        Utskrift* u = granska();
        ASSERT_NE(u, nullptr);
        u->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(u)) << namn;
        QTest::keyClick(u, tangent, med);
        EXPECT_FALSE(u->isVisible()) << namn << " left the review open";
    }

    Utskrift* u = granska();
    u->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(u));
    QTest::keyClick(u->yta(), Qt::Key_F1);
    EXPECT_EQ(hjalp.anrop, 1);
    EXPECT_EQ(hjalp.sida, Hjalpsida::Granskning) << "F1 opens the page on the review";
}

TEST_F(GranskningsTest, StangDoljerOchGranskaVisarIgen)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    u->Stang()->trigger();
    EXPECT_FALSE(u->isVisible());
    EXPECT_EQ(granskning->finns(), u) << "closing must keep the window";
    m.InmatnText.setText("95");
    EXPECT_EQ(granska(), u);
    EXPECT_TRUE(u->isVisible());
    const std::vector<std::string> rader = u->yta()->inspelning().rader();
    EXPECT_NE(std::find(rader.begin(), rader.end(), "Enkel kabel  95/ 50 mm²  Cu/Cu  PVC"), rader.end());
}

}  // namespace
}  // namespace dim::test
