// A screen reader hears each box named by the label in front of it, as the window shows
// that label now, and a list with no label of its own by the title of its frame.
#include "tests/gui/Fonsterfixtur.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace dim::test {
namespace {

using Tillganglighet = FonsterTest;

struct Namngiven {
    const Kontroll* ruta;
    const Kontroll* etikett;
    const char* grupp = "";  // what tells it from a box whose label reads the same
};

// What a screen reader takes as the control's name.
QString hordNamn(QWidget* w)
{
    QAccessibleInterface* grans = QAccessible::queryAccessibleInterface(w);
    if (!grans) return QStringLiteral("(no accessible interface)");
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
            {&m.InmatnText, &m.Label8},
            {&m.InmatnBox, &m.Label3(2)},
            {&m.ResText, &m.Label9},
            {&m.StromInst, &m.Label3(6)},
            {&m.Paraledn, &m.Anhop(0)},
            {&m.Forlsatt, sidans(m.Label1)},
            {&m.RedtionFaktor, sidans(m.Label2)},
            {&m.Stromv, sidans(m.Label3)},
            {&m.LuftTemp, &m.Omgivgrad},
            {&m.Luftkab, &m.Anhop(1), ", i luft"},
            {&m.Antrann, &m.Rannant},
            {&m.Antsteg, &m.Stegant},
            {&m.MarkTemp, &m.Label4},
            {&m.Resistiv, &m.Label5},
            {&m.ForlDjup, &m.Label7},
            {&m.Markkab, &m.Anhop(2), ", i mark"},
            {&m.Markror, &m.Anhop(3)},
            // No label of their own: the frame's title names them.
            {&m.Ledning, &m.Ledn0},
            {&m.Material, &m.Ledn1},
            {&m.Isol, &m.Ledn2},
        };
    };
    for (int flik : {0, 1, 0}) {
        m.SSTab1.setFlik(flik);
        for (const Namngiven& n : fall()) {
            const QString vantat = synligText(hitta(*n.etikett)) + QString::fromUtf8(n.grupp);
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

// A list is heard by its name and gives the item on show as its value, never as its name.
TEST_F(Tillganglighet, ListanHorsMedNamnOchVarde)
{
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(hitta(m.LuftTemp));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->role(), QAccessible::ComboBox);
    EXPECT_EQ(lista->text(QAccessible::Name), QString::fromUtf8("Omgivningstemperatur °C:"));
    EXPECT_EQ(lista->text(QAccessible::Value), QStringLiteral("26-30"));
    m.LuftTemp.setValtIndex(0);
    EXPECT_EQ(lista->text(QAccessible::Value), QStringLiteral("<11"));
    EXPECT_EQ(lista->text(QAccessible::Name), QString::fromUtf8("Omgivningstemperatur °C:"));
}

struct Hord {
    QAccessible::Role roll;
    QString namn;
    std::string objekt;
};

void samla(QAccessibleInterface* grans, std::vector<Hord>& ut)
{
    if (!grans || grans->state().invisible) return;
    static const QAccessible::Role Kontroller[] = {
        QAccessible::CheckBox,   QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText,
        QAccessible::PushButton, QAccessible::PageTab,     QAccessible::Grouping, QAccessible::SpinBox};
    if (std::find(std::begin(Kontroller), std::end(Kontroller), grans->role()) != std::end(Kontroller)) {
        const QObject* o = grans->object();
        ut.push_back({grans->role(), grans->text(QAccessible::Name),
                      o && !o->objectName().isEmpty() ? o->objectName().toStdString() : "(unnamed)"});
    }
    for (int i = 0; i < grans->childCount(); ++i) samla(grans->child(i), ut);
}

// The whole window as a screen reader walks it: every control it can reach has a name of
// its own, and none is named by a list's item; every frame has a name (a list without a
// label of its own shares its frame's title, heard as a list and not as a frame). Every installation choice and its controls
// shown, so that all of them are reached.
TEST_F(Tillganglighet, VarjeKontrollHarEttEgetNamn)
{
    klicka(m.DirLuft(13));
    klicka(m.Mark1);
    klicka(m.Mark2);
    std::vector<Hord> hort;
    samla(QAccessible::queryAccessibleInterface(fonster.get()), hort);
    ASSERT_GT(hort.size(), 60u);

    QSet<QString> poster;
    for (const QComboBox* lista : fonster->findChildren<QComboBox*>())
        for (int i = 0; i < lista->count(); ++i) poster.insert(lista->itemText(i));
    std::map<QString, std::string> forsta, ramar;
    for (const Hord& h : hort) {
        EXPECT_FALSE(h.namn.trimmed().isEmpty()) << h.objekt << " has no name";
        EXPECT_FALSE(poster.contains(h.namn)) << h.objekt << " is named by a list item: " << h.namn.toStdString();
        if (h.roll == QAccessible::Grouping) continue;
        const auto [plats, ny] = forsta.emplace(h.namn, h.objekt);
        EXPECT_TRUE(ny) << h.objekt << " and " << plats->second << " are both named " << h.namn.toStdString();
    }
    for (const Hord& h : hort)
        if (h.roll == QAccessible::Grouping) {
            const auto [plats, ny] = ramar.emplace(h.namn, h.objekt);
            EXPECT_TRUE(ny) << h.objekt << " and " << plats->second << " are both named " << h.namn.toStdString();
        }
    // The duplicates of the design, told apart by their group.
    EXPECT_EQ(hordNamn(hitta(m.RorLuft(1))), QString::fromUtf8("i värmeisolerad vägg, i rör"));
    EXPECT_EQ(hordNamn(hitta(m.DirLuft(1))), QString::fromUtf8("i värmeisolerad vägg, direkt utan rör"));
    EXPECT_EQ(hordNamn(hitta(m.Stegavst(0))), QString::fromUtf8("Utan avstånd, stegar"));
    EXPECT_EQ(hordNamn(hitta(m.Perforer)), QString::fromUtf8("Avstånd mellan rännor"));
}

// A box the user only reads is described by what it shows.
TEST_F(Tillganglighet, LasrutorBeskrivsSomDetDeVisar)
{
    for (const Kontroll* k : {&m.Forlsatt, &m.RedtionFaktor, &m.Stromv}) {
        QAccessibleInterface* grans = QAccessible::queryAccessibleInterface(hitta(*k));
        ASSERT_NE(grans, nullptr);
        EXPECT_TRUE(grans->text(QAccessible::Description).startsWith(QStringLiteral("Visar")))
            << k->objektnamn() << ": " << grans->text(QAccessible::Description).toStdString();
    }
}

}  // namespace
}  // namespace dim::test
