// "Om programmet": opened from its button over a main window that stays usable, with the
// version and the standards the program follows, closed by its Swedish button.
#include "tests/gui/Fonsterfixtur.h"
#include "window/qt/OmProgrammet.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace dim::test {
namespace {

using OmProgrammet = FonsterTest;

TEST_F(OmProgrammet, VersionenOchStandardernaUtanAttLasaFonstret)
{
    auto* knapp = fonster->findChild<QPushButton*>(QStringLiteral("OmProgrammet"));
    ASSERT_NE(knapp, nullptr);
    EXPECT_EQ(knapp->text(), QStringLiteral("&Om programmet"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    auto* box = fonster->findChild<QMessageBox*>(QStringLiteral("OmProgrammet"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Om programmet"));
    // A standard's name is never broken across lines.
    const QString text = box->text().replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    for (const char* del : {"Dimensionering av lågspänningsledning", "Version " DIM_VERSION, "SS 424 14 24",
                            "SS 436 40 00", "IEC 60364-5-52:2009", "Övriga villkor"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(del))) << del;
    // The other conditions are the program's own now, not left to another means.
    EXPECT_FALSE(text.contains(QStringLiteral("annat sätt")));
    // Open over the main window, which the user can go on reading; nothing waits on it.
    EXPECT_NE(box->windowModality(), Qt::ApplicationModal);

    const QList<QAbstractButton*> knappar = box->buttons();
    ASSERT_EQ(knappar.size(), 1);
    EXPECT_EQ(knappar.front()->text(), QString::fromUtf8("&Stäng"));
    QPointer<QMessageBox> kvar(box);
    QTest::mouseClick(knappar.front(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kvar.isNull(); })) << "the closed box stays";
}

}  // namespace
}  // namespace dim::test
