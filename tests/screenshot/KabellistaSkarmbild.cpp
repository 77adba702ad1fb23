// Screenshots of the main window with its "Arkiv" menu and of the "Kabellista" window on a
// 1366x768 laptop screen: the main window still fits with the menu bar, without scrolling.
#include "document/qt/Kabellistafonster.h"
#include "document/qt/Projektstyrning.h"
#include "tests/gui/Fonsterfixtur.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTreeView>
#include <QTemporaryDir>

namespace dim::test {
namespace {

// Opens a copy of an example cable list beside the main window on a 1366x768 screen, makes one
// edit, and saves pictures of both windows and of the whole screen. The set-up picks the screen
// and redirects the settings before the base fixture runs; the test then measures the main window
// with room for a title bar, and checks its scroll bars and the list's title.
class KabellistaSkarmbild : public FonsterTest {
protected:
    QTemporaryDir mapp;
    QTemporaryDir installningar;

    void SetUp() override
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s->geometry().size() == QSize(1366, 768)) skarm = s;
        // Skipping returns from here, so the base set-up and the test body do not run without that
        // screen.
        if (!skarm) GTEST_SKIP() << "no 1366x768 screen: run the test command";
        // A changed path affects only QSettings objects created later, so this comes before the
        // base set-up.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, installningar.path());
        FonsterTest::SetUp();
    }

    void spara(QWidget* w, const char* fil)
    {
        QApplication::processEvents();
        const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QDir().mkpath(katalog));
        EXPECT_TRUE(w->grab().save(QDir(katalog).filePath(QString::fromLatin1(fil))));
    }
};

TEST_F(KabellistaSkarmbild, HuvudfonstretMedMenyOchKabellistanPaLaptop)
{
    auto* styrning = new Projektstyrning(m, fonster.get());
    fonster->centrera();
    const QString lista = QDir(mapp.path()).filePath(QStringLiteral("Kabellista.csv"));
    // Working on a copy in the temporary folder keeps the edit below away from the example file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(DIM_KALLKATALOG "/examples/kabellista.csv"), lista));
    ASSERT_TRUE(styrning->oppnaFil(lista));
    Kabellistafonster* kabellista = styrning->listfonster();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kabellista));
    kabellista->tabell()->setCurrentIndex(kabellista->visadIndex(1));
    QTest::keyClicks(hitta(m.InmatnText), "0");

    spara(fonster.get(), "kabellista_huvudfonster_1366x768.png");
    spara(kabellista, "kabellista_fonster_1366x768.png");
    const QString skarmbild = QDir(QString::fromUtf8(DIM_SKARMBILDER)).filePath(QStringLiteral("kabellista_skarm.png"));
    EXPECT_TRUE(fonster->screen()->grabWindow(0).save(skarmbild));

    // A title bar as a desktop draws it, which Xvfb does not, and the menu bar inside.
    const QRect ram = fonster->geometry().marginsAdded(QMargins(1, 32, 1, 1));
    EXPECT_TRUE(fonster->screen()->availableGeometry().contains(ram));
    // The margins add 33 to the height, so the window itself may be at most 657 high, leaving 78
    // of the 768 rows.
    EXPECT_LE(ram.height(), 690) << "no room left for a task bar";
    EXPECT_TRUE(fonster->menuBar()->isVisible());
    auto* rull = hitta<QScrollArea>("Rullyta");
    EXPECT_FALSE(rull->verticalScrollBar()->isVisible()) << "the menu bar pushed the pane into scrolling";
    EXPECT_FALSE(rull->horizontalScrollBar()->isVisible());
    EXPECT_EQ(kabellista->windowTitle().toStdString(), "Kabellista – Kabellista.csv*");
}

}  // namespace
}  // namespace dim::test
