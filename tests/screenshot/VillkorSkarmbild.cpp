// Screenshots of the conditions window over the main window on the real display, on a
// netbook's screen, the laptop screen and a larger one: the whole window on the screen, its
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
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(v->utslag(i)->text().isEmpty());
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
        rull->ensureWidgetVisible(w, 0, 0);
        QApplication::processEvents();
        const QRect plats(w->mapTo(rull->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(rull->viewport()->rect().contains(plats)) << w->objectName().toStdString() << " out of reach";
        EXPECT_TRUE(stang->isVisible());
        EXPECT_TRUE(v->rect().contains(QRect(stang->mapTo(v, QPoint(0, 0)), stang->size())))
            << "the close button leaves the window";
        EXPECT_FALSE(rull->isAncestorOf(stang)) << "the close button scrolls away";
    }
}

// Opened before the case has a length the window is small; the results that come with the
// length make it grow, on the netbook's screen as far as the screen allows.
TEST_P(VillkorSkarmbild, VaxerMedResultatenInomSkarmen)
{
    klicka(m.Villkor);
    Villkorsfonster* v = hallare->finns();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    const int fore = v->height();
    m.Langd.setText("200");
    m.Ik1.setText("1000");
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(v->height(), fore);
    EXPECT_LE(v->geometry().marginsAdded(QMargins(1, 32, 1, 1)).height(), skarm->availableGeometry().height());
    EXPECT_EQ(v->rullyta()->verticalScrollBar()->isVisible(), GetParam().height() < 700);
}

INSTANTIATE_TEST_SUITE_P(Skarmar, VillkorSkarmbild,
                         testing::Values(QSize(1024, 600), QSize(1366, 768), QSize(1280, 1024)),
                         [](const testing::TestParamInfo<QSize>& i) {
                             return "Skarm" + std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace dim::test
