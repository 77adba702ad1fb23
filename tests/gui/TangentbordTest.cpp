// Every input is reachable and usable without a mouse, in the window's reading order.
#include "records/Listindex.h"
#include "tests/gui/Fonsterfixtur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

#include <map>
#include <vector>

namespace dim::test {
namespace {

using Tangentbord = FonsterTest;

// One line, so that a failure shows the whole round.
std::string rad(const std::vector<std::string>& namn)
{
    // Each name gets a space after it, the last one too. Both sides of the comparison are built
    // here, so the trailing space never makes a difference.
    std::string ut;
    for (const std::string& n : namn) ut += n + ' ';
    return ut;
}

// The names the Tab key passes through from the tab bar until it comes round again.
std::vector<std::string> tabbvarv(QWidget* start)
{
    std::vector<std::string> namn;
    start->setFocus(Qt::TabFocusReason);
    // The cap ends a walk that never returns to the start, as when the focus is caught in a
    // smaller ring. The full round expected below has 49 stops, so 200 leaves ample room.
    for (int steg = 0; steg < 200; ++steg) {
        QWidget* f = QApplication::focusWidget();
        if (!f) break;
        // The name is noted before the key is sent, and the loop ends as soon as the focus is back
        // at the start. So the start stands first in the list and is not repeated at the end.
        namn.push_back(f->objectName().toStdString());
        QTest::keyClick(f, Qt::Key_Tab);
        if (QApplication::focusWidget() == start) break;
    }
    return namn;
}

TEST_F(Tangentbord, TabbordningenFoljerFonstretsLasordning)
{
    // At start the trays, the insulation box and the ground controls are hidden. Of an
    // option group the Tab key stops at the selected option; the arrow keys choose within.
    // The five result boxes are read, not typed in: Tab passes them by.
    std::vector<std::string> vantat = {"SSTab1",   "InmatnText", "InmatnBox", "Ledning", "Paraledn",
                                       "Material", "Isol",       "LuftTemp",  "Luftkab"};
    for (int i = 1; i <= 14; ++i) vantat.push_back("DirLuft_" + std::to_string(i));
    for (const char* n : {"Stegavst_0", "Antsteg", "DirLuft_15"}) vantat.push_back(n);
    for (int i = 1; i <= 7; ++i) vantat.push_back("RorLuft_" + std::to_string(i));
    for (const char* n : {"MarkTemp", "Resistiv", "ForlDjup", "Mark1", "Mark2"}) vantat.push_back(n);
    // The row of commands along the foot of the window comes last.
    for (const char* n : {"OmProgrammet", "Granska", "Villkor", "SkrivUt", "Avbryt", "Command2"}) vantat.push_back(n);

    EXPECT_EQ(fokus(), hitta(m.InmatnText)) << "the window opens with the focus in the input value";
    EXPECT_EQ(rad(tabbvarv(hitta(m.SSTab1))), rad(vantat));
}

TEST_F(Tangentbord, DeBeroendeKontrollernaFarSinPlatsIOrdningenNarDeVisas)
{
    // Both choices are made before the walk, because Tab passes over hidden widgets and would miss
    // the controls that depend on them.
    m.DirLuft(13).setVarde(1);
    m.Mark1.setVarde(1);
    const std::vector<std::string> varv = tabbvarv(hitta(m.SSTab1));
    // Gives the name that follows the first match. A name that is absent, or last in the round,
    // gives "(none)", so the comparison fails with a readable text. Writing i + 1 < size also
    // keeps an empty list from wrapping the unsigned bound.
    auto efter = [&](const std::string& namn) {
        for (std::size_t i = 0; i + 1 < varv.size(); ++i)
            if (varv[i] == namn) return varv[i + 1];
        return std::string("(none)");
    };
    // The chain runs unbroken from DirLuft_13 to DirLuft_14, and below from Mark1 to Mark2, so a
    // stray stop in between fails as well as a missing one.
    EXPECT_EQ(efter("DirLuft_13"), "Rannlok_0");
    EXPECT_EQ(efter("Rannlok_0"), "Rannavst_0");
    EXPECT_EQ(efter("Rannavst_0"), "Antrann");
    EXPECT_EQ(efter("Antrann"), "DirLuft_14");
    EXPECT_EQ(efter("Mark1"), "Markkab");
    EXPECT_EQ(efter("Markkab"), "MarkAvst_0");
    EXPECT_EQ(efter("MarkAvst_0"), "Mark2");
}

TEST_F(Tangentbord, MellanslagKryssarRutan)
{
    hitta(m.Luftkab)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    // The keys below go to whatever has the focus, so a wrong stop must end the test here.
    ASSERT_EQ(fokus(), hitta(m.DirLuft(1)));
    QTest::keyClick(fokus(), Qt::Key_Space);
    // The model and the widget are read separately, since either could change without the other.
    EXPECT_EQ(m.DirLuft(1).varde(), 1);
    EXPECT_TRUE(hitta<QCheckBox>(m.DirLuft(1))->isChecked());
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(m.DirLuft(1).varde(), 0);
}

TEST_F(Tangentbord, PilarValjerAlternativIGruppen)
{
    hitta(m.Stegavst(0))->setFocus(Qt::TabFocusReason);
    // In a group of radio buttons the arrow both moves the focus and selects, so the first option
    // must lose its mark in the same key press.
    QTest::keyClick(fokus(), Qt::Key_Right);
    EXPECT_TRUE(m.Stegavst(1).vald());
    EXPECT_FALSE(m.Stegavst(0).vald());
    EXPECT_TRUE(hitta<QRadioButton>(m.Stegavst(1))->isChecked());
}

TEST_F(Tangentbord, PilarValjerPostOchFlik)
{
    hitta(m.Ledning)->setFocus(Qt::TabFocusReason);
    // On a closed list the arrow key changes the selection directly, without opening the list.
    QTest::keyClick(fokus(), Qt::Key_Down);
    EXPECT_EQ(m.Ledning.valtIndex(), Ledningstyp::Enledare_Triangel);
    EXPECT_EQ(hitta<QComboBox>(m.Ledning)->currentIndex(), Ledningstyp::Enledare_Triangel);

    hitta(m.SSTab1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Right);
    EXPECT_EQ(m.SSTab1.flik(), 1);
    EXPECT_EQ(hitta<QTabBar>(m.SSTab1)->currentIndex(), 1);
}

TEST_F(Tangentbord, KommandonaKorsMedMellanslag)
{
    hitta(m.Command2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(hjalp.anrop, 1);
    hitta(m.Avbryt)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(slut.anrop, 1);
}

// F1 opens the help at the section of the field it is pressed in, wherever in the window
// that field stands; a control without a section of its own opens the start.
TEST_F(Tangentbord, F1OppnarHjalpenVidFaltetsAvsnitt)
{
    const std::pair<const Kontroll*, Hjalpsida> falt[] = {
        {&m.InmatnText, Hjalpsida::Strominstallning},
        {&m.InmatnBox, Hjalpsida::Skyddstyp},
        {&m.ResText, Hjalpsida::Resultat},
        {&m.Ledning, Hjalpsida::Kabeltyp},
        {&m.Paraledn, Hjalpsida::Parallella},
        {&m.Isol, Hjalpsida::Isolering},
        {&m.LuftTemp, Hjalpsida::Lufttemperatur},
        {&m.DirLuft(3), Hjalpsida::Luft_Direkt},
        {&m.DirLuft(13), Hjalpsida::Ranna},
        {&m.DirLuft(15), Hjalpsida::Hangkabel},
        {&m.RorLuft(2), Hjalpsida::Luft_Ror},
        {&m.Resistiv, Hjalpsida::Markforhallanden},
        {&m.Mark1, Hjalpsida::Mark_Direkt},
        {&m.Mark2, Hjalpsida::Mark_Ror},
        {&m.Granska, Hjalpsida::Granskning},
        {&m.SkrivUt, Hjalpsida::Utskrift},
        {&m.Villkor, Hjalpsida::Villkor},
        {&m.Avbryt, Hjalpsida::Start},
    };
    int anrop = 0;
    for (const auto& [k, sida] : falt) {
        QWidget* w = hitta(*k);
        ASSERT_TRUE(w->isVisible()) << k->objektnamn();
        w->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w) << k->objektnamn();
        hjalp.sida = Hjalpsida::Kabellista;
        QTest::keyClick(fokus(), Qt::Key_F1);
        EXPECT_EQ(hjalp.anrop, ++anrop) << k->objektnamn();
        EXPECT_EQ(hjalp.sida, sida) << k->objektnamn();
    }
    // On the other page the same box holds the area's setting and has its own section.
    QTest::keyClick(fokus(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(m.SSTab1.flik(), 1);
    hitta(m.InmatnText)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_F1);
    EXPECT_EQ(hjalp.sida, Hjalpsida::Kabelarea);
}

// One key press with its modifiers; namn only labels a failure.
struct Sidtangent {
    const char* namn;
    Qt::Key tangent;
    Qt::KeyboardModifiers med;
};

// The page changes from any control of the window, forwards and backwards, round the end.
TEST_F(Tangentbord, CtrlTabOchCtrlPgDnByterSidaVarhelstFokusStar)
{
    const Sidtangent fram[] = {{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
                               {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier}};
    // X delivers Shift+Tab as Backtab; a test may send either.
    const Sidtangent bak[] = {{"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                              {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
                              {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier}};
    // Each control gets five presses, two forwards and three backwards, and each press turns the
    // page. Five is odd, so if the first control starts on page 0 the second starts on page 1, and
    // the keys are tried from both pages.
    const Kontroll* platser[] = {&m.InmatnText, &m.Stromv, &m.Ledning, &m.DirLuft(3), &m.MarkTemp, &m.Granska};
    for (const Kontroll* k : platser) {
        for (const Sidtangent& t : fram) {
            hitta(*k)->setFocus(Qt::TabFocusReason);
            const int fore = m.SSTab1.flik();
            QTest::keyClick(fokus(), t.tangent, t.med);
            // With two pages, a step either way lands on the other one: 0 gives 1, and 1 gives 0
            // round the end. The same expectation therefore serves both directions; a third page
            // would need another formula.
            EXPECT_EQ(m.SSTab1.flik(), 1 - fore) << t.namn << " in " << k->objektnamn();
            EXPECT_EQ(hitta<QTabBar>(m.SSTab1)->currentIndex(), m.SSTab1.flik());
            EXPECT_EQ(fokus(), hitta(*k)) << t.namn << " took the focus away";
        }
        for (const Sidtangent& t : bak) {
            hitta(*k)->setFocus(Qt::TabFocusReason);
            const int fore = m.SSTab1.flik();
            QTest::keyClick(fokus(), t.tangent, t.med);
            EXPECT_EQ(m.SSTab1.flik(), 1 - fore) << t.namn << " in " << k->objektnamn();
        }
    }
    // Ctrl+Tab does not move the focus on as Tab does.
    hitta(m.InmatnText)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(fokus(), hitta(m.InmatnText));
}

// Every caption with an access key, by the letter it takes.
std::multimap<QString, std::string> atkomsttangenter(const QWidget* fonster)
{
    // A multimap keeps every caption that claims a key; a plain map would drop the second one and
    // hide the clash.
    std::multimap<QString, std::string> ut;
    auto lagg = [&](const QString& text, const std::string& vem) {
        // The letter after the ampersand becomes an Alt combination, so "&Villkor" would give
        // Alt+V. A caption without one gives an empty sequence and is left out.
        const QKeySequence tangent = QKeySequence::mnemonic(text);
        if (!tangent.isEmpty()) ut.emplace(tangent.toString(), vem);
    };
    for (const QAbstractButton* b : fonster->findChildren<QAbstractButton*>()) lagg(b->text(), b->objectName().toStdString());
    for (const QLabel* l : fonster->findChildren<QLabel*>()) lagg(l->text(), l->objectName().toStdString());
    for (const QGroupBox* g : fonster->findChildren<QGroupBox*>()) lagg(g->title(), g->objectName().toStdString());
    // Tabs are not widgets of their own, so findChildren cannot list them; they are read by index
    // and given made-up names such as "SSTab1 tab 0".
    if (const auto* rad = fonster->findChild<QTabBar*>("SSTab1"))
        for (int i = 0; i < rad->count(); ++i) lagg(rad->tabText(i), "SSTab1 tab " + std::to_string(i));
    return ut;
}

TEST_F(Tangentbord, KnapparOchFlikarHarEgnaAtkomsttangenter)
{
    const auto tangenter = atkomsttangenter(fonster.get());
    std::map<std::string, QString> per;
    for (const auto& [tangent, vem] : tangenter) {
        EXPECT_EQ(tangenter.count(tangent), 1u) << tangent.toStdString() << " is taken by " << vem << " and another";
        per[vem] = tangent;
    }
    // Asked with count, because operator[] would insert an empty entry for a missing name.
    for (const char* vem : {"Granska", "Villkor", "SkrivUt", "Avbryt", "Command2", "SSTab1 tab 0", "SSTab1 tab 1"})
        EXPECT_TRUE(per.count(vem)) << vem << " has no access key";

    // Alt and the letter do what a click does.
    auto* rad = hitta<QTabBar>(m.SSTab1);
    const QString flik1 = per["SSTab1 tab 1"];
    const QString flik0 = per["SSTab1 tab 0"];
    // Page 1 is chosen first and page 0 after it, so that each key has a change to make.
    QTest::keySequence(fonster.get(), QKeySequence(flik1));
    EXPECT_EQ(m.SSTab1.flik(), 1) << flik1.toStdString();
    EXPECT_EQ(rad->currentIndex(), 1);
    QTest::keySequence(fonster.get(), QKeySequence(flik0));
    EXPECT_EQ(m.SSTab1.flik(), 0) << flik0.toStdString();

    // Of the buttons, those whose services the test stands in for: the review and the
    // printout open windows of their own.
    QTest::keySequence(fonster.get(), QKeySequence(per["Command2"]));
    // A button's access key plays an animated click, which reaches the service a moment after the
    // key press, hence the wait of up to a second.
    QTRY_COMPARE_WITH_TIMEOUT(hjalp.anrop, 1, 1000);
    QTest::keySequence(fonster.get(), QKeySequence(per["Avbryt"]));
    QTRY_COMPARE_WITH_TIMEOUT(slut.anrop, 1, 1000);
}

}  // namespace
}  // namespace dim::test
