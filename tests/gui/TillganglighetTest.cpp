// A screen reader hears each box named by the label in front of it, as the window shows
// that label now, and a list with no label of its own by the title of its frame.
#include "tests/gui/Fonsterfixtur.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace dim::test {
namespace {

using Tillganglighet = FonsterTest;

struct Namngiven {
    const Kontroll* ruta;
    const Kontroll* etikett;
};

// What a screen reader takes as the box's name. Qt on Linux names a list by the label
// that points to it and gives the list's current item as its name; elsewhere the label's
// text is the name itself.
QString hordNamn(QWidget* w)
{
    QAccessibleInterface* grans = QAccessible::queryAccessibleInterface(w);
    if (!grans) return QStringLiteral("(no accessible interface)");
    if (qobject_cast<QComboBox*>(w)) {
        const auto etiketter = grans->relations(QAccessible::Label);
        return etiketter.isEmpty() ? QStringLiteral("(no label)") : etiketter.front().first->text(QAccessible::Name);
    }
    return grans->text(QAccessible::Name);
}

QString synligText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return QStringLiteral("(not a caption)");
}

TEST_F(Tillganglighet, VarjeRutaOchListaHeterSomEtikettenFramforDen)
{
    // Label1 to Label3 stand for both pages; the page on show names the box.
    auto sidans = [this](Grupp<Etikett>& g) -> const Kontroll* { return &g(m.SSTab1.flik()); };
    auto fall = [&] {
        return std::vector<Namngiven>{
            {&m.InmatnText, &m.Label8},   {&m.InmatnBox, &m.Label3(2)},        {&m.ResText, &m.Label9},
            {&m.StromInst, &m.Label3(6)}, {&m.Paraledn, &m.Anhop(0)},          {&m.Forlsatt, sidans(m.Label1)},
            {&m.RedtionFaktor, sidans(m.Label2)}, {&m.Stromv, sidans(m.Label3)}, {&m.LuftTemp, &m.Omgivgrad},
            {&m.Luftkab, &m.Anhop(1)},    {&m.Antrann, &m.Rannant},            {&m.Antsteg, &m.Stegant},
            {&m.MarkTemp, &m.Label4},     {&m.Resistiv, &m.Label5},            {&m.ForlDjup, &m.Label7},
            {&m.Markkab, &m.Anhop(2)},    {&m.Markror, &m.Anhop(3)},
            // No label of their own: the frame's title names them.
            {&m.Ledning, &m.Ledn0},       {&m.Material, &m.Ledn1},             {&m.Isol, &m.Ledn2},
        };
    };
    for (int flik : {0, 1, 0}) {
        m.SSTab1.setFlik(flik);
        for (const Namngiven& n : fall()) {
            const QString vantat = synligText(hitta(*n.etikett));
            EXPECT_EQ(hordNamn(hitta(*n.ruta)).toStdString(), vantat.toStdString())
                << n.ruta->objektnamn() << " on page " << flik;
            if (auto* etikett = qobject_cast<QLabel*>(hitta(*n.etikett))) {
                EXPECT_EQ(etikett->buddy(), hitta(*n.ruta)) << n.etikett->objektnamn();
            }
        }
    }
    // The prompts of page 0 and 1 differ, so the page switch was heard.
    m.SSTab1.setFlik(1);
    EXPECT_EQ(hordNamn(hitta(m.InmatnText)), QString::fromUtf8("Ange önskad inställning på skyddet A:"));
    EXPECT_EQ(hordNamn(hitta(m.ResText)), QString::fromUtf8("Kabelarea mm²:"));
}

TEST_F(Tillganglighet, KnapparOchFlikarHorsUtanAtkomsttecken)
{
    EXPECT_EQ(hordNamn(hitta(m.SkrivUt)), "Skriv ut");
    EXPECT_EQ(hordNamn(hitta(m.Command2)), QString::fromUtf8("Hjälp"));
}

}  // namespace
}  // namespace dim::test
