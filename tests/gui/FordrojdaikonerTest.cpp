// The program's style draws every icon as the style it is built on, the bars' extension
// buttons' too, which it reads only when they are first drawn.
#include "window/qt/Fordrojdaikoner.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

namespace dim::test {
namespace {

QImage bild(const QIcon& ikon, int storlek)
{
    return ikon.pixmap(QSize(storlek, storlek)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(Fordrojdaikoner, SammaIkonerSomStilenDenBygger)
{
    Fordrojdaikoner stil(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> bas(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(bas, nullptr);
    for (const QStyle::StandardPixmap ikon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DirIcon}) {
        const QIcon fordrojd = stil.standardIcon(ikon);
        const QIcon vantad = bas->standardIcon(ikon);
        ASSERT_FALSE(vantad.isNull()) << ikon;
        EXPECT_EQ(fordrojd.availableSizes(), vantad.availableSizes()) << ikon;
        for (const int storlek : {8, 16, 32}) {
            EXPECT_EQ(fordrojd.actualSize(QSize(storlek, storlek)), vantad.actualSize(QSize(storlek, storlek))) << ikon;
            EXPECT_EQ(bild(fordrojd, storlek), bild(vantad, storlek)) << ikon << " at " << storlek;
        }
        // A copy reads its own, as a widget keeps one.
        const QIcon kopia = fordrojd;
        EXPECT_EQ(bild(kopia, 16), bild(vantad, 16)) << ikon;
    }
}

TEST(Fordrojdaikoner, MenyradensUtfallningsknappRitasSomForut)
{
    Fordrojdaikoner stil(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> bas(QStyleFactory::create(QStringLiteral("Fusion")));
    QMenuBar rad;
    rad.setStyle(&stil);
    auto* knapp = rad.findChild<QToolButton*>();
    ASSERT_NE(knapp, nullptr) << "the menu bar has no extension button";
    EXPECT_EQ(bild(knapp->icon(), 16), bild(bas->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
}

}  // namespace
}  // namespace dim::test
