// Screenshots of the conditions window over the main window on the real display, on a
// netbook's screen, the laptop screens and a larger one: the whole window on the screen, its
// texts whole, placed where it hides the least of the main window's inputs, and its content
// scrolling only where the screen is too low for it.
#include "tests/gui/Granskningsfixtur.h"
#include "conditions/qt/Villkorshallare.h"
#include "conditions/qt/Villkorsplacering.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>

namespace dim::test {
namespace {

QScreen* skarmMed(QSize storlek)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == storlek) return s;
    return nullptr;
}

long long skymt(const QRect& ram, const std::vector<QRect>& inmatningar)
{
    long long yta = 0;
    for (const QRect& r : inmatningar) {
        const QRect over = ram.intersected(r);
        if (!over.isEmpty()) yta += static_cast<long long>(over.width()) * over.height();
    }
    return yta;
}

class VillkorSkarmbild : public GranskningsTest, public testing::WithParamInterface<QSize> {
protected:
    std::unique_ptr<Villkorshallare> hallare;

    void SetUp() override
    {
        skarm = skarmMed(GetParam());
        if (!skarm) GTEST_SKIP() << "no such screen: run the test command";
        GranskningsTest::SetUp();
        hallare = std::make_unique<Villkorshallare>(m, fonster.get());
        m.anslut(*hallare);
    }
    void TearDown() override
    {
        if (IsSkipped()) return;
        GranskningsTest::TearDown();
        hallare.reset();
    }
    void spara(const QPixmap& bild, const QString& fil)
    {
        const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
        ASSERT_TRUE(QDir().mkpath(katalog));
        EXPECT_TRUE(bild.save(QDir(katalog).filePath(fil))) << fil.toStdString();
    }
};

TEST_P(VillkorSkarmbild, BadaFonstrenPaSkarmen)
{
    const std::vector<QRect> inmatningar = Inmatningsytor(fonster.get());
    m.Langd.setText("200");
    m.Ik1.setText("1000");
    klicka(m.Villkor);
    Villkorsfonster* v = hallare->finns();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    const QString storlek = QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    spara(v->grab(), QStringLiteral("villkor_%1.png").arg(storlek));
    spara(skarm->grabWindow(0), QStringLiteral("villkor_skarm_%1.png").arg(storlek));

    const QRect yta = skarm->availableGeometry();
    EXPECT_TRUE(yta.contains(v->frameGeometry())) << "the window leaves the screen";
    // Every text whole: no label is given less room than it asks for.
    for (const QLabel* l : v->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->wordWrap()) continue;
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    }
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(v->utslag(i)->text().isEmpty());
    // No place on the screen hides less: the window's corner and its opposite, as a check.
    const long long har = skymt(v->frameGeometry(), inmatningar);
    const QRect motsatt(yta.topLeft(), v->frameGeometry().size());
    EXPECT_LE(har, skymt(motsatt, inmatningar));
}

// The review with the section on the other conditions: on the screen, and the report's last
// line inside the client area or within reach of its scroll bar.
TEST_P(VillkorSkarmbild, GranskningMedOvrigaVillkor)
{
    m.Langd.setText("50");
    m.Ik1.setText("1000");
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    QApplication::processEvents();
    const QString storlek = QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    spara(u->grab(), QStringLiteral("granskning_villkor_%1.png").arg(storlek));
    EXPECT_TRUE(skarm->availableGeometry().contains(u->frameGeometry())) << "the review leaves the screen";
    const Inspelning& rapport = u->yta()->inspelning();
    int nederst = 0;
    for (const Ritoperation& op : rapport.operationer())
        if (op.slag == Ritoperation::Slag::Text) nederst = std::max(nederst, op.a.y + rapport.radhojd());
    EXPECT_LE(Malaryta::Pixlar(nederst, u->yta()->logicalDpiY()), u->yta()->height()) << "the last line is cut off";
}

// The inputs and the results scroll on the netbook's screen alone, there within the free
// area less a common title bar and border; the close button stays whole in view wherever
// they stand, and the first input and the last text can be scrolled into view.
TEST_P(VillkorSkarmbild, InnehalletRullarBaraPaLagSkarm)
{
    const bool lag = GetParam().height() < 700;
    m.Langd.setText("200");
    m.Ik1.setText("1000");
    klicka(m.Villkor);
    Villkorsfonster* v = hallare->finns();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    const QRect yta = skarm->availableGeometry();
    const QSize medRam = v->geometry().marginsAdded(QMargins(1, 32, 1, 1)).size();
    EXPECT_LE(medRam.width(), yta.width());
    EXPECT_LE(medRam.height(), yta.height());

    QScrollArea* rull = v->rullyta();
    ASSERT_NE(rull, nullptr);
    EXPECT_EQ(rull->verticalScrollBar()->isVisible(), lag);
    EXPECT_FALSE(rull->horizontalScrollBar()->isVisible());
    if (!lag) {
        EXPECT_EQ(rull->viewport()->size(), rull->widget()->size()) << "part of the content is cut off";
    }

    auto* stang = v->findChild<QPushButton*>(QStringLiteral("Stang"));
    ASSERT_NE(stang, nullptr);
    QWidget* forsta = v->findChild<QLineEdit*>();
    QWidget* sista = v->findChild<QLabel*>(QStringLiteral("Antagande"));
    ASSERT_TRUE(forsta && sista);
    for (QWidget* w : {sista, forsta}) {
        // The whole box, not only a line edit's cursor, which ensureWidgetVisible settles for.
        const QPoint mitt = w->mapTo(rull->widget(), w->rect().center());
        rull->ensureVisible(mitt.x(), mitt.y(), w->width() / 2 + 1, w->height() / 2 + 1);
        QApplication::processEvents();
        const QRect plats(w->mapTo(rull->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(rull->viewport()->rect().contains(plats)) << w->objectName().toStdString() << " out of reach";
        EXPECT_TRUE(stang->isVisible());
        EXPECT_TRUE(v->rect().contains(QRect(stang->mapTo(v, QPoint(0, 0)), stang->size())))
            << "the close button leaves the window";
        EXPECT_FALSE(rull->isAncestorOf(stang)) << "the close button scrolls away";
    }
}

// Opened before the case has a length, the window already has the size of its longest
// content: a length, an Ik1 and a failing verdict typed afterwards change neither its size
// nor its place, and it stays within the screen's free area; on a screen high enough the
// results show whole without scrolling.
TEST_P(VillkorSkarmbild, StorlekenFoljerInteInnehallet)
{
    klicka(m.Villkor);
    Villkorsfonster* v = hallare->finns();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    const QRect fore = v->geometry();
    const QRect yta = skarm->availableGeometry();
    m.Langd.setText("200");
    QApplication::processEvents();
    EXPECT_EQ(v->geometry(), fore) << "a length changed the window";
    m.Ik1.setText("1000");
    QApplication::processEvents();
    EXPECT_EQ(v->geometry(), fore) << "an Ik1 changed the window";
    // So long and so weak a fault that the disconnection and the voltage drop both fail.
    m.Langd.setText("900");
    m.Ik1.setText("150");
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(v->utslag(1)->text().startsWith(QStringLiteral("Ej uppfyllt"))) << v->utslag(1)->text().toStdString();
    EXPECT_TRUE(v->utslag(3)->text().startsWith(QStringLiteral("Ej uppfyllt"))) << v->utslag(3)->text().toStdString();
    EXPECT_EQ(v->geometry(), fore) << "a failing verdict changed the window";
    EXPECT_TRUE(yta.contains(v->frameGeometry())) << "the window leaves the free area";
    EXPECT_LE(v->geometry().marginsAdded(QMargins(1, 32, 1, 1)).height(), yta.height());
    EXPECT_EQ(v->rullyta()->verticalScrollBar()->isVisible(), GetParam().height() < 700);
    EXPECT_FALSE(v->rullyta()->horizontalScrollBar()->isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(v->utslag(i)->height(), v->utslag(i)->heightForWidth(v->utslag(i)->width()))
            << v->utslag(i)->text().toStdString();
}

// Moved by the user half off the screen and closed, the window opens the next time within
// the screen's free area again, at its size.
TEST_P(VillkorSkarmbild, OppnasInteUtanforSkarmenNastaGang)
{
    m.Langd.setText("200");
    m.Ik1.setText("1000");
    klicka(m.Villkor);
    Villkorsfonster* v = hallare->finns();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    const QSize storlek = v->size();
    const QRect yta = skarm->availableGeometry();
    v->move(yta.right() - v->width() / 3, yta.bottom() - v->height() / 4);
    QApplication::processEvents();
    v->close();
    QApplication::processEvents();
    klicka(m.Villkor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    EXPECT_EQ(v->size(), storlek);
    EXPECT_TRUE(yta.contains(v->frameGeometry()))
        << "the window opened off the screen at " << v->frameGeometry().x() << "," << v->frameGeometry().y() << " "
        << v->frameGeometry().width() << "x" << v->frameGeometry().height();
}

INSTANTIATE_TEST_SUITE_P(Skarmar, VillkorSkarmbild,
                         testing::Values(QSize(1024, 600), QSize(1366, 768), QSize(1024, 768), QSize(1280, 1024)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return "Skarm" + std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace dim::test
