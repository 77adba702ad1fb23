// Where the "Kabellista" window opens without a window manager, on the laptop screens and
// larger ones: within the screen, covering none of the main window's inputs (its boxes,
// lists, buttons, menus and pages), on a screen with room showing the whole example list,
// and where the user moved it once it was closed.
#include "conditions/qt/Villkorsplacering.h"
#include "document/qt/Kabellistafonster.h"
#include "document/qt/Projektstyrning.h"
#include "tests/gui/Fonsterfixtur.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTreeView>
#include <QTemporaryDir>

namespace dim::test {
namespace {

std::vector<QRect> inmatningar(const QWidget* huvud)
{
    std::vector<QRect> ut = Inmatningsytor(huvud);
    for (const QMenuBar* meny : huvud->findChildren<QMenuBar*>())
        for (QAction* a : meny->actions())
            ut.emplace_back(meny->mapToGlobal(meny->actionGeometry(a).topLeft()), meny->actionGeometry(a).size());
    for (const QTabBar* flikar : huvud->findChildren<QTabBar*>())
        for (int i = 0; i < flikar->count(); ++i)
            ut.emplace_back(flikar->mapToGlobal(flikar->tabRect(i).topLeft()), flikar->tabRect(i).size());
    return ut;
}

struct Skarmfall {
    QSize storlek;
    // The screen is high enough for the main window and all rows of the example below or
    // above it.
    bool helaListan;
};

class KabellistaPlacering : public FonsterTest, public testing::WithParamInterface<Skarmfall> {
protected:
    QTemporaryDir mapp;
    QTemporaryDir installningar;
    Projektstyrning* styrning = nullptr;

    void SetUp() override
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s->geometry().size() == GetParam().storlek) skarm = s;
        if (!skarm) GTEST_SKIP() << "no such screen: run the test command";
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, installningar.path());
        FonsterTest::SetUp();
        styrning = new Projektstyrning(m, fonster.get());
        fonster->centrera();
    }

    Kabellistafonster* oppna()
    {
        const QString lista = QDir(mapp.path()).filePath(QStringLiteral("Kabellista.csv"));
        if (!QFile::exists(lista)) QFile::copy(QStringLiteral(DIM_KALLKATALOG "/examples/anlaggning.csv"), lista);
        if (!styrning->oppnaFil(lista)) return nullptr;
        Kabellistafonster* l = styrning->listfonster();
        if (!QTest::qWaitForWindowExposed(l)) return nullptr;
        QApplication::processEvents();
        return l;
    }

    std::string storlek() const
    {
        return std::to_string(GetParam().storlek.width()) + "x" + std::to_string(GetParam().storlek.height());
    }
};

TEST_P(KabellistaPlacering, TackerIngenInmatningIHuvudfonstret)
{
    Kabellistafonster* lista = oppna();
    ASSERT_NE(lista, nullptr);
    const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
    ASSERT_TRUE(QDir().mkpath(katalog));
    EXPECT_TRUE(skarm->grabWindow(0).save(
        QDir(katalog).filePath(QString::fromStdString("kabellista_plats_" + storlek() + ".png"))));

    const QRect ram = lista->frameGeometry();
    EXPECT_TRUE(skarm->availableGeometry().contains(ram)) << "the list leaves the screen";
    for (const QRect& r : inmatningar(fonster.get()))
        EXPECT_FALSE(ram.intersects(r)) << "covers an input at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                        << r.height();
    // Still a list to work in: a few rows and every command.
    EXPECT_GE(lista->tabell()->height(), 80);
    for (QWidget* knapp : lista->findChildren<QPushButton*>())
        EXPECT_TRUE(lista->rect().contains(QRect(knapp->mapTo(lista, QPoint(0, 0)), knapp->size())))
            << knapp->objectName().toStdString() << " cut off";
    if (!GetParam().helaListan) return;
    // Every row open in the tree, and every column, without scrolling.
    QTreeView* tabell = lista->tabell();
    const QRect synligt = tabell->viewport()->rect();
    int rader = 0;
    for (QModelIndex i = tabell->model()->index(0, 0); i.isValid(); i = tabell->indexBelow(i), ++rader)
        EXPECT_TRUE(synligt.contains(tabell->visualRect(i))) << "row " << rader << " out of view";
    EXPECT_GE(rader, 7);
    // The columns too, where the screen is wider than they are.
    const QHeaderView* rubriker = tabell->header();
    const int sista = rubriker->count() - 1;
    const int bredd = rubriker->sectionPosition(sista) + rubriker->sectionSizeHint(sista);
    if (bredd < skarm->availableGeometry().width() - 40) {
        EXPECT_LE(bredd, synligt.width()) << "the last column out of view";
    }
}

// Moved by the user and closed, the list opens where it was the next time the program
// starts.
TEST_P(KabellistaPlacering, MinnsPlatsenDenFlyttadesTill)
{
    Kabellistafonster* lista = oppna();
    ASSERT_NE(lista, nullptr);
    const QRect yta = skarm->availableGeometry();
    const QPoint dit = yta.topLeft() + QPoint(40, 60);
    lista->move(dit);
    QApplication::processEvents();
    const QRect flyttad = lista->geometry();
    lista->close();
    QApplication::processEvents();
    delete styrning;
    styrning = new Projektstyrning(m, fonster.get());
    lista = oppna();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->geometry(), flyttad);
}

INSTANTIATE_TEST_SUITE_P(Skarmar, KabellistaPlacering,
                         testing::Values(Skarmfall{QSize(1366, 768), false}, Skarmfall{QSize(1024, 768), false},
                                         Skarmfall{QSize(1280, 1024), true}, Skarmfall{QSize(1920, 1080), true}),
                         [](const testing::TestParamInfo<Skarmfall>& i) {
                             return "Skarm" + std::to_string(i.param.storlek.width()) + "x" +
                                    std::to_string(i.param.storlek.height());
                         });

}  // namespace
}  // namespace dim::test
