// The menu "Arkiv" as a Swedish user reaches it from the keyboard: Alt+A opens it at the
// first press, whatever else the window holds, and its shortcuts read in Swedish.
#include "tests/documentwindow/Projektfixtur.h"

#include "window/qt/QtOversattning.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>

namespace dim::test {
namespace {

TEST_F(ProjektTest, AltAOpnarArkivGenastOchIngenKnappDelarTangenten)
{
    fonster->show();
    fonster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fonster.get()));
    QWidget* fore = fokus();
    QTest::keyClick(fore, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), static_cast<QWidget*>(styrning->arkiv()), 1000);
    QTest::keyClick(styrning->arkiv(), Qt::Key_Escape);
    // No button of the window takes the menu's letter.
    for (const QAbstractButton* b : fonster->findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->text().contains(QStringLiteral("&A"), Qt::CaseInsensitive)) << b->text().toStdString();
}

// The recent files are read from the settings when "Arkiv" opens: written by another run
// of the program after this one started, they are there, and none is offered without them.
TEST_F(ProjektTest, SenastOppnadeLasesNarArkivOppnas)
{
    QMenu* senaste = styrning->arkiv()->findChild<QMenu*>(QStringLiteral("Senaste"));
    ASSERT_NE(senaste, nullptr);
    const QString lista = skriv("lista.csv", "Beteckning;Sida\nK1;ström\n");
    QSettings(QStringLiteral("Dimensionering"), QStringLiteral("Dimensionering"))
        .setValue(QStringLiteral("Kabellista/Senaste"), QStringList{lista});
    emit styrning->arkiv()->aboutToShow();
    EXPECT_TRUE(senaste->isEnabled());
    ASSERT_EQ(senaste->actions().size(), 1);
    EXPECT_TRUE(senaste->actions().front()->text().endsWith(QDir::toNativeSeparators(lista)));

    QSettings(QStringLiteral("Dimensionering"), QStringLiteral("Dimensionering"))
        .remove(QStringLiteral("Kabellista/Senaste"));
    emit styrning->arkiv()->aboutToShow();
    EXPECT_FALSE(senaste->isEnabled());
    EXPECT_TRUE(senaste->actions().isEmpty());
}

// F1 in the list window opens the help at the page on the list.
TEST_F(ProjektTest, F1IListfonstretOppnarSidanOmListan)
{
    fonster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fonster.get()));
    QWidget* lista = styrning->listfonster();
    lista->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista));
    QApplication::setActiveWindow(lista);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), lista, 2000);
    QTest::keyClick(lista, Qt::Key_F1);
    EXPECT_EQ(hjalp.anrop, 1);
    EXPECT_EQ(hjalp.sida, Hjalpsida::Kabellista);
}

// The menu shows a shortcut's modifiers as Swedish writes them.
TEST_F(ProjektTest, GenvagarnaSkrivsPaSvenska)
{
    ASSERT_TRUE(laddaQtsOversattning(*QCoreApplication::instance(), QLocale(QLocale::Swedish, QLocale::Sweden)));
    const auto* sparaSom = styrning->arkiv()->findChild<QAction*>(QStringLiteral("SparaSom"));
    ASSERT_NE(sparaSom, nullptr);
    EXPECT_EQ(sparaSom->shortcut().toString(QKeySequence::NativeText).toStdString(), "Ctrl+Skift+S");
    const auto* ny = styrning->arkiv()->findChild<QAction*>(QStringLiteral("Ny"));
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->shortcut().toString(QKeySequence::NativeText).toStdString(), "Ctrl+N");
    // The other tests of this program see Qt's texts as they were.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
}  // namespace dim::test
