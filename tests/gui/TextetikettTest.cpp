// A caption label measures its text once, and wants exactly what a plain label with the
// same text, font, buddy and bounds wants.
#include "tests/gui/Fonsterfixtur.h"
#include "window/qt/Textetikett.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace dim::test {
namespace {

// A plain label made to match the one given in everything that its measure depends on.
std::unique_ptr<QLabel> likadan(const QLabel& forlaga, QWidget* forelder)
{
    auto label = std::make_unique<QLabel>(forelder);
    label->setTextFormat(forlaga.textFormat());
    label->setWordWrap(forlaga.wordWrap());
    label->setAlignment(forlaga.alignment());
    label->setFont(forlaga.font());
    label->setContentsMargins(forlaga.contentsMargins());
    label->setMinimumSize(forlaga.minimumSize());
    label->setIndent(forlaga.indent());
    label->setMargin(forlaga.margin());
    label->setText(forlaga.text());
    if (forlaga.buddy()) label->setBuddy(forlaga.buddy());
    return label;
}

void forvantaSammaMatt(const QLabel& label, QWidget* forelder)
{
    const auto plain = likadan(label, forelder);
    EXPECT_EQ(label.sizeHint(), plain->sizeHint())
        << label.objectName().toStdString() << ": " << label.text().toStdString();
    EXPECT_EQ(label.minimumSizeHint(), plain->minimumSizeHint())
        << label.objectName().toStdString() << ": " << label.text().toStdString();
}

TEST(Textetikett, MattetArEnVanligEtikettsForVarjeSlagsText)
{
    QWidget ram;
    QLineEdit ruta(&ram);
    QFont fet = ram.font();
    fet.setBold(true);
    struct Fall {
        const char* text;
        bool kompis;
        int minstaBredd;
        QMargins marginaler;
        bool fetstil;
        bool radbrytning;
    };
    const Fall fall[] = {
        {"Ange kabelarean mm²:", false, 0, {}, false, false},
        {"", false, 0, {}, false, false},
        {"Förläggningsdjup &m:", true, 0, {}, false, false},
        {"Förläggningsdjup &m:", false, 0, {}, false, false},
        {"två\nrader", false, 0, {}, false, false},
        {"kort", false, 240, {}, false, false},
        {"med marginaler", false, 0, {3, 2, 5, 1}, false, false},
        {"Beräknat individuellt strömvärde A:", false, 0, {}, true, false},
        {"en text som får brytas över flera rader där rummet tar slut", false, 0, {}, false, true},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.text);
        Textetikett label(&ram);
        label.setTextFormat(Qt::PlainText);
        label.setWordWrap(f.radbrytning);
        label.setContentsMargins(f.marginaler);
        label.setMinimumWidth(f.minstaBredd);
        if (f.fetstil) label.setFont(fet);
        label.setText(QString::fromUtf8(f.text));
        if (f.kompis) label.setBuddy(&ruta);
        forvantaSammaMatt(label, &ram);
        // A change of text or font is measured afresh.
        label.setText(label.text() + QStringLiteral(" och mer"));
        forvantaSammaMatt(label, &ram);
        label.setFont(f.fetstil ? ram.font() : fet);
        forvantaSammaMatt(label, &ram);
    }
}

using Textetikett_I_Fonstret = FonsterTest;

// Every caption of the window, on both pages, as the page's rules change its text.
TEST_F(Textetikett_I_Fonstret, VarjeEtikettMatsSomEnVanligEtikett)
{
    int etiketter = 0;
    for (const int flik : {0, 1, 0}) {
        m.SSTab1.setFlik(flik);
        for (const auto* label : fonster->findChildren<Textetikett*>()) {
            forvantaSammaMatt(*label, fonster.get());
            ++etiketter;
        }
    }
    EXPECT_GT(etiketter, 0);
}

}  // namespace
}  // namespace dim::test
