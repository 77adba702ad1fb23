// A titled frame measures its title once, and wants exactly what a group box with the same
// title, font, box to tick and contents wants.
#include "tests/gui/Fonsterfixtur.h"
#include "window/qt/Ramruta.h"

#include <QCheckBox>
#include <QFont>
#include <QVBoxLayout>

namespace dim::test {
namespace {

// The group box's own measure of the same frame.
QSize gruppruta(const Ramruta& ram) { return ram.QGroupBox::minimumSizeHint(); }

TEST(Ramruta, MattetArGrupprutansVidVarjeAndring)
{
    QWidget fonster;
    QFont fet = fonster.font();
    fet.setBold(true);
    const char* const rubriker[] = {"FÖRUTSÄTTNINGAR", "", "FÖRLÄGGNING I &MARK, VATTEN", "I"};
    for (const char* rubrik : rubriker) {
        SCOPED_TRACE(rubrik);
        Ramruta ram(&fonster);
        ram.setTitle(QString::fromUtf8(rubrik));
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        // A longer title, another font, a box to tick, a flat frame, another alignment: each
        // measured afresh.
        ram.setTitle(ram.title() + QStringLiteral(" OCH EN LÅNG FORTSÄTTNING"));
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        ram.setFont(fet);
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        ram.setCheckable(true);
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        ram.setFlat(true);
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        ram.setAlignment(Qt::AlignRight);
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        // What it holds counts as it grows and shrinks.
        auto* lager = new QVBoxLayout(&ram);
        auto* ruta = new QCheckBox(QStringLiteral("en kryssruta med en text bredare än rubriken"), &ram);
        lager->addWidget(ruta);
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        ruta->setText(QStringLiteral("kort"));
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
        ruta->hide();
        EXPECT_EQ(ram.minimumSizeHint(), gruppruta(ram));
    }
}

using Ramruta_I_Fonstret = FonsterTest;

// Every titled frame of the window, on both pages.
TEST_F(Ramruta_I_Fonstret, VarjeRamMatsSomEnGruppruta)
{
    int ramar = 0;
    for (const int flik : {0, 1, 0}) {
        m.SSTab1.setFlik(flik);
        for (const auto* ram : fonster->findChildren<Ramruta*>()) {
            EXPECT_EQ(ram->minimumSizeHint(), gruppruta(*ram)) << ram->objectName().toStdString();
            ++ramar;
        }
    }
    EXPECT_GT(ramar, 0);
}

}  // namespace
}  // namespace dim::test
