// The open list in the window: a row selected in "Kabellista" loads into the main window,
// an edit there changes the row at once, and the list saves, reopens and asks before
// unsaved changes are lost.
#include "tests/documentwindow/Projektfixtur.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

namespace dim::test {
namespace {

// The asterisk after the file name is the title's mark for unsaved changes, so Stjarna is expected
// after an edit and Sparad after opening or saving. Comparisons turn the title into a std::string
// first, so the text is compared and not the pointers.
const char* const Stjarna = "Kabellista.csv* – Dimensionering av lågspänningsledning";
const char* const Sparad = "Kabellista.csv – Dimensionering av lågspänningsledning";

TEST_F(ProjektTest, ArkivmenynHarKommandonaMedSinaGenvagar)
{
    QMenu* arkiv = styrning->arkiv();
    // value(0) gives a null action for an empty menu bar, so a missing menu fails the assertion
    // instead of reading out of range.
    ASSERT_EQ(fonster->menuBar()->actions().value(0), arkiv->menuAction());
    const std::pair<const char*, const char*> kommandon[] = {
        {"Ny", "Ctrl+N"},    {"Oppna", "Ctrl+O"},  {"Spara", "Ctrl+S"},       {"SparaSom", "Ctrl+Shift+S"},
        {"SkrivUtAlla", ""}, {"SparaAllaPdf", ""}, {"ArkivAvsluta", "Ctrl+Q"}};
    for (const auto& [namn, tangent] : kommandon) {
        auto* a = arkiv->findChild<QAction*>(QString::fromLatin1(namn));
        ASSERT_NE(a, nullptr) << namn;
        // PortableText gives the key names untranslated, so the expected texts hold in every
        // locale. An empty text in the table means that the command must have no shortcut.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText).toStdString(), tangent) << namn;
    }
    EXPECT_NE(arkiv->findChild<QMenu*>(QStringLiteral("Senaste")), nullptr);
    EXPECT_EQ(titel().toStdString(), "Dimensionering av lågspänningsledning");
}

// The list window is built when first asked for, not with the main window; until then an
// edit in the main window is still a step of the list that Ctrl+Z takes back, and the window
// built later shows the row the main window holds, under the list's title.
TEST_F(ProjektTest, KabellistanByggsForstNarDenBehovs)
{
    // Pending events run first, so that a list window built by something queued during start-up
    // would be caught by the checks that follow.
    QApplication::processEvents();
    EXPECT_FALSE(styrning->listfonsterByggt());
    EXPECT_TRUE(fonster->findChildren<Kabellistafonster*>().isEmpty()) << "built with the main window";

    const QString fore = text(m.InmatnText);
    hitta(m.InmatnText)->setFocus();
    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), "125");
    QApplication::processEvents();
    EXPECT_TRUE(styrning->andrad()) << "the edit is no step of the list";
    // The focus leaves the edited field before Ctrl+Z, so the key goes to another control and the
    // list's own undo has to take the text back.
    hitta(m.Paraledn)->setFocus();
    QTest::keyClick(fokus(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(styrning->andrad()) << "the edit was not taken back";
    EXPECT_EQ(text(m.InmatnText), fore);
    EXPECT_FALSE(styrning->listfonsterByggt()) << "undo built the list window";

    QTest::keyClick(fokus(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(styrning->listfonsterByggt());
    Kabellistafonster* lista = styrning->listfonster();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->windowTitle().toStdString(), "Kabellista – Namnlös");
    EXPECT_EQ(tabell()->selectionModel()->selectedRows().value(0), lista->visadIndex(0));
    EXPECT_EQ(fonster->findChildren<Kabellistafonster*>().size(), 1);
}

// The designer's round: open the list, change one cable, save, reopen, find the change.
TEST_F(ProjektTest, EnRadAndrasIFonstretSparasOchFinnsKvarEfterOmoppning)
{
    const QString lista = exempel();
    ASSERT_TRUE(styrning->oppnaFil(lista));
    ASSERT_EQ(rader(), 3);
    EXPECT_TRUE(styrning->listfonster()->isVisible());
    EXPECT_EQ(titel().toStdString(), Sparad);
    EXPECT_EQ(cell(0, "Ström"), "490 A") << "both cables together, as the main window shows it";

    valjRad(1);
    EXPECT_EQ(styrning->koppling().vald(), 1);
    EXPECT_EQ(text(m.InmatnText), "63") << "the row loads into the main window";
    EXPECT_EQ(m.SSTab1.flik(), 1);
    const QString fore = cell(1, "Kabel");

    // The old text is selected first so that the typed keys replace it: "63" becomes "125" rather
    // than being added to.
    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), "125");
    EXPECT_EQ(cell(1, "Kabel"), "50 mm² Cu/Cu PVC Flerledare") << "was " << fore.toStdString();
    EXPECT_EQ(titel().toStdString(), Stjarna);
    EXPECT_EQ(styrning->listfonster()->windowTitle().toStdString(), "Kabellista – Kabellista.csv*");

    QTest::keyClick(fokus(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(titel().toStdString(), Sparad);
    EXPECT_TRUE(las(lista).contains("Gruppcentral A;area;125;"));

    // A new list replaces the three rows with one, so the "125" read further down has to come from
    // the saved file and not from rows still in memory. Nothing is asked here, because the list
    // was saved just before.
    styrning->Ny();
    EXPECT_EQ(rader(), 1);
    ASSERT_TRUE(styrning->oppnaFil(lista));
    valjRad(1);
    EXPECT_EQ(text(m.InmatnText), "125");
    EXPECT_EQ(cell(1, "Kabel"), "50 mm² Cu/Cu PVC Flerledare");
    EXPECT_EQ(Projektstyrning::Senaste().value(0), QFileInfo(lista).absoluteFilePath());
}

// Nine copies of the example are opened, one more than the menu keeps, so the oldest has to drop
// out. The expected order is built alongside in oppnade, newest first.
TEST_F(ProjektTest, SenastOppnadeHallerAttaFilerDenSenasteForst)
{
    const QByteArray lista = las(exempel());
    QStringList oppnade;
    for (int i = 1; i <= 9; ++i) {
        const QString namn = QStringLiteral("lista%1.csv").arg(i);
        ASSERT_TRUE(styrning->oppnaFil(skriv(namn.toUtf8().constData(), lista)));
        oppnade.prepend(QFileInfo(fil(namn.toUtf8().constData())).absoluteFilePath());
    }
    // Opened again, a file moves to the top instead of standing twice.
    ASSERT_TRUE(styrning->oppnaFil(oppnade.at(3)));
    // Before the move the order is lista9, lista8, lista7, lista6 and so on, so index 3 is lista6.
    // After it the order is 6, 9, 8, 7, 5, 4, 3, 2, 1, and mid(0, 8) leaves out lista1.
    oppnade.move(3, 0);
    EXPECT_EQ(Projektstyrning::Senaste(), oppnade.mid(0, 8));
    QMenu* senaste = styrning->arkiv()->findChild<QMenu*>(QStringLiteral("Senaste"));
    // Emitting the signal stands in for the user opening the submenu. The entries are counted
    // after it, so they have to be up to date by then.
    emit senaste->aboutToShow();
    ASSERT_EQ(senaste->actions().size(), 8);
    EXPECT_TRUE(senaste->actions().front()->text().endsWith(QFileInfo(oppnade.front()).fileName()));
}

TEST_F(ProjektTest, NamnetRedigerasITabellen)
{
    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    styrning->listfonster()->show();
    tabell()->edit(visad(2, 0));
    // The view creates its editor as a child of the viewport, which is where the open line edit is
    // found. A null result means that the cell did not go into editing.
    auto* ruta = tabell()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(ruta, nullptr);
    QTest::keyClick(ruta, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ruta, "Gårdsbelysning");
    QTest::keyClick(ruta, Qt::Key_Return);
    // The view commits what the editor holds once the key is handled.
    QApplication::processEvents();
    EXPECT_EQ(cell(2, "Beteckning"), QString::fromUtf8("Gårdsbelysning"));
    // The cell shows what the model gives the view, while this reads the project itself; both must
    // hold the new name.
    EXPECT_EQ(styrning->projekt().rad(2).Beteckning, "Gårdsbelysning");
    EXPECT_EQ(titel().toStdString(), Stjarna);
}

// Removal is tried twice, first with the question cancelled and then confirmed. Each answer is
// arranged before the click, since the question comes up while the click is being handled.
TEST_F(ProjektTest, TaBortFragarForstOchAngraTarTillbakaRaden)
{
    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    valjRad(0);
    svaraMed("Avbryt");
    klicka("TaBort");
    EXPECT_EQ(rader(), 3);
    svaraMed("Ta bort");
    klicka("TaBort");
    ASSERT_EQ(rader(), 2);
    EXPECT_EQ(cell(0, "Beteckning"), "Gruppcentral A");
    EXPECT_EQ(text(m.InmatnText), "63") << "the row that took its place is loaded";

    klicka("Angra");
    ASSERT_EQ(rader(), 3);
    EXPECT_EQ(cell(0, "Beteckning"), "Matning UC1");
    EXPECT_EQ(cell(0, "Ström"), "490 A") << "both cables together, as the main window shows it";

    // Undo has put "Matning UC1" back at index 0 as the selected row, so moving it down takes it
    // to index 1, and the selected index must follow it there.
    klicka("Ner");
    EXPECT_EQ(cell(1, "Beteckning"), "Matning UC1");
    EXPECT_EQ(styrning->koppling().vald(), 1) << "the selection moves with its row";
}

// With true the selected row is copied, with false a start-up case is added. Either way the new
// row goes directly below the selected one and becomes selected itself: the copy of row 0 lands at
// 1, and the start-up case then at 2.
TEST_F(ProjektTest, LaggTillStartfalletEllerEnKopia)
{
    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    valjRad(0);
    styrning->listfonster()->laggTill(true);
    ASSERT_EQ(rader(), 4);
    EXPECT_EQ(cell(1, "Beteckning"), "Matning UC1");
    EXPECT_EQ(cell(1, "Ström"), "490 A") << "both cables together, as the main window shows it";
    EXPECT_EQ(styrning->koppling().vald(), 1);
    styrning->listfonster()->laggTill(false);
    EXPECT_EQ(cell(2, "Ström"), "101 A");
    EXPECT_EQ(text(m.InmatnText), "25") << "the start-up case is loaded";
}

// Each answer to "Spara", "Spara inte", "Avbryt", before a new list and on closing.
struct Fraga {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // nothing but ASCII letters, digits and underscores.
    const char* namn;
    const char* svar;
    bool stang;  // closing the window rather than "Ny"
    // Whether the file on disk holds the edit afterwards.
    bool sparas;
    bool gar;  // the list goes (the window closes)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fraga.
// It makes a failure show the case's name instead of a dump of the struct.
void PrintTo(const Fraga& f, std::ostream* os) { *os << f.namn; }

// ProjektTest already is a GoogleTest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class Osparat : public ProjektTest, public testing::WithParamInterface<Fraga> {};

TEST_P(Osparat, FragarInnanAndringarGarForlorade)
{
    const Fraga& f = GetParam();
    const QString lista = exempel();
    ASSERT_TRUE(styrning->oppnaFil(lista));
    valjRad(0);
    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), "150");
    // Read after the edit but before the question, so that a file left unsaved can be compared
    // byte for byte. If the edit alone had reached the file, the search for "150" would show it.
    const QByteArray fore = las(lista);

    svaraMed(f.svar);
    if (f.stang)
        fonster->close();
    else
        styrning->Ny();
    vantaPaSvar();
    EXPECT_EQ(las(lista).contains("Matning UC1;ström;150;"), f.sparas);
    if (!f.sparas) {
        EXPECT_EQ(las(lista), fore);
    }
    // Whether the list went is seen differently in the two cases: closing hides the main window,
    // while "Ny" leaves a single row where the example has three.
    if (f.stang) {
        EXPECT_EQ(fonster->isVisible(), !f.gar);
    } else {
        EXPECT_EQ(rader(), f.gar ? 1 : 3);
    }
    if (!f.gar) {
        EXPECT_EQ(titel().toStdString(), Stjarna);
    }
}

// Two ways of leaving the list times three answers. "Spara" both saves and goes on, "Spara inte"
// goes on with the file untouched, and "Avbryt" does neither, so the list stays with its asterisk.
INSTANTIATE_TEST_SUITE_P(Svar, Osparat,
                         testing::Values(Fraga{"NySpara", "Spara", false, true, true},
                                         Fraga{"NySparaInte", "Spara inte", false, false, true},
                                         Fraga{"NyAvbryt", "Avbryt", false, false, false},
                                         Fraga{"StangSpara", "Spara", true, true, true},
                                         Fraga{"StangSparaInte", "Spara inte", true, false, true},
                                         Fraga{"StangAvbryt", "Avbryt", true, false, false}),
                         [](const testing::TestParamInfo<Fraga>& i) { return std::string(i.param.namn); });

// A failed opening must change nothing: the list, its title, the selected row and the loaded input
// are compared with what they were before. Row 2 is selected so that a fall back to the first row
// would show.
TEST_F(ProjektTest, OlasbarFilLamnarFonstretSomDetVar)
{
    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    valjRad(2);
    const QString inmatning = text(m.InmatnText);
    QString meddelande;
    lasMeddelande(meddelande);
    // The byte 0x81 cannot begin a character in UTF-8 and is unassigned in Windows-1252, so
    // neither encoding explains it. The heading counts as row 1, which puts the bad byte on row 3.
    EXPECT_FALSE(styrning->oppnaFil(skriv("trasig.csv", "Beteckning;Sida\nK1;ström\nK\x81;area\n")));
    EXPECT_TRUE(meddelande.contains(QStringLiteral("Rad 3 är inte UTF-8"))) << meddelande.toStdString();
    EXPECT_TRUE(meddelande.contains(fil("trasig.csv"))) << meddelande.toStdString();
    EXPECT_EQ(rader(), 3);
    EXPECT_EQ(titel().toStdString(), Sparad);
    EXPECT_EQ(text(m.InmatnText), inmatning);
    EXPECT_EQ(styrning->koppling().vald(), 2);
}

TEST_F(ProjektTest, Windows1252SagsEnGangVidOppnandet)
{
    QString meddelande;
    lasMeddelande(meddelande);
    // 0xE5 and 0xF6 are "å" and "ö" in Windows-1252 but break UTF-8 here, as no continuation bytes
    // follow. The empty "Fel" cell further down shows that "ström" was understood after the
    // conversion.
    ASSERT_TRUE(styrning->oppnaFil(skriv("w1252.csv", "Beteckning;Sida\nBelysning g\xE5rd;str\xF6m\n")));
    EXPECT_EQ(meddelande, QString::fromUtf8("Filen lästes som Windows-1252 och sparas som UTF-8."));
    EXPECT_EQ(cell(0, "Beteckning"), QString::fromUtf8("Belysning gård"));
    EXPECT_EQ(cell(0, "Fel"), QString());
}

TEST_F(ProjektTest, RadMedFelOppnasMarkeradOchKanRattas)
{
    // K1 has a cable type that is not recognised, while K2 leaves the type empty, which is no
    // error. K2 thereby serves as the unmarked row that K1's background is compared with.
    ASSERT_TRUE(styrning->oppnaFil(skriv("fel.csv", "Beteckning;Kabeltyp;Parallella\nK1;Flerledar;2\nK2;;3\n")));
    const QString fel = cell(0, "Fel");
    EXPECT_TRUE(fel.startsWith(QString::fromUtf8("Kabeltyp: okänt värde ”Flerledar”"))) << fel.toStdString();
    EXPECT_EQ(data(0, "Beteckning", Qt::ToolTipRole).toString(), fel);
    EXPECT_NE(data(0, "Kabel", Qt::BackgroundRole), data(1, "Kabel", Qt::BackgroundRole)) << "the row stands out";
    EXPECT_EQ(cell(0, "Ström"), "");

    valjRad(0);
    EXPECT_EQ(text(m.Paraledn), "2") << "what the row could read is loaded";
    // Choosing a known type in the main window replaces the value that could not be read, so the
    // error goes, the row is sized and its background matches K2's again.
    valjIListan(m.Ledning, QStringLiteral("Enledare plan"));
    EXPECT_EQ(cell(0, "Fel"), "");
    EXPECT_FALSE(cell(0, "Ström").isEmpty());
    EXPECT_EQ(data(0, "Kabel", Qt::BackgroundRole), data(1, "Kabel", Qt::BackgroundRole));

    // A length the list would refuse on the next open marks the row as it is typed.
    m.Langd.setText("-5");
    EXPECT_EQ(cell(0, "Fel"), QString::fromUtf8("Längd: ”-5” ska vara större än 0."));
    EXPECT_EQ(cell(0, "Ström"), "");
    EXPECT_NE(data(0, "Kabel", Qt::BackgroundRole), data(1, "Kabel", Qt::BackgroundRole));
}

// A name still being typed when a command of the menu comes is the row's, as in a
// spreadsheet: saved, asked about, never dropped.
struct Genvag {
    const char* namn;
    Qt::Key tangent;
    // An empty text also tells the test to expect a save, as the case without a question is
    // Ctrl+S.
    const char* svar;  // the question about unsaved changes, or none
};

void PrintTo(const Genvag& g, std::ostream* os) { *os << g.namn; }

class Oppen : public ProjektTest, public testing::WithParamInterface<Genvag> {};

// The editor is left open without Return, and the shortcut is sent straight to it. The name
// therefore has to be committed by the command itself, before it saves or asks.
TEST_P(Oppen, NamnetSomSkrivsTasInnanKommandot)
{
    const Genvag& g = GetParam();
    const QString lista = exempel();
    ASSERT_TRUE(styrning->oppnaFil(lista));
    styrning->listfonster()->activateWindow();
    // Activation is asynchronous, and shortcuts depend on the active window, so the test waits for
    // it before any key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(styrning->listfonster()));
    tabell()->edit(visad(2, 0));
    auto* ruta = tabell()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(ruta, nullptr);
    QTest::keyClick(ruta, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ruta, "Nytt namn");
    // The answer must be arranged before the shortcut, which brings up the question. For Ctrl+S
    // none is arranged, as no question is expected.
    if (*g.svar) svaraMed(g.svar);
    QTest::keyClick(ruta, g.tangent, Qt::ControlModifier);
    vantaPaSvar();
    EXPECT_EQ(styrning->projekt().rad(2).Beteckning, "Nytt namn");
    EXPECT_EQ(cell(2, "Beteckning"), "Nytt namn");
    const bool sparad = !*g.svar;
    // The line break and the semicolon tie the match to the first column of a row. After "Avbryt"
    // the name is in the project but not in the file.
    EXPECT_EQ(las(lista).contains("\nNytt namn;"), sparad);
    EXPECT_EQ(titel().toStdString(), sparad ? Sparad : Stjarna);
    EXPECT_TRUE(fonster->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Genvagar, Oppen,
                         testing::Values(Genvag{"Spara", Qt::Key_S, ""}, Genvag{"Ny", Qt::Key_N, "Avbryt"},
                                         Genvag{"Avsluta", Qt::Key_Q, "Avbryt"}),
                         [](const testing::TestParamInfo<Genvag>& i) { return std::string(i.param.namn); });

// A name longer than a line edit takes by default keeps every character when edited.
TEST_F(ProjektTest, LangtNamnKortasInteVidRedigering)
{
    // QLineEdit stops at 32767 characters by default, so 40000 would be cut if the editor kept
    // that limit.
    const std::string namn(40000, 'K');
    ASSERT_TRUE(styrning->oppnaFil(skriv("lang.csv", QByteArray("Beteckning;Sida\n") + namn.c_str() + ";ström\n")));
    styrning->listfonster()->show();
    tabell()->edit(visad(0, 0));
    auto* ruta = tabell()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(ruta, nullptr);
    // End drops any selection and puts the cursor last, so that "2" is added to the name instead
    // of replacing it.
    QTest::keyClick(ruta, Qt::Key_End);
    QTest::keyClicks(ruta, "2");
    QTest::keyClick(ruta, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(styrning->projekt().rad(0).Beteckning, namn + "2");
}

// With the last row removed, what is typed in the main window makes a new row instead of
// belonging to none; Ångra takes that row back.
TEST_F(ProjektTest, EfterSistaRadenBlirInmatningEnNyRad)
{
    ASSERT_TRUE(styrning->oppnaFil(skriv("en.csv", "Beteckning;Sida;Area eller inställning\nK1;ström;63\n")));
    valjRad(0);
    svaraMed("Ta bort");
    klicka("TaBort");
    ASSERT_EQ(rader(), 0);

    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), "80");
    // Two keys give one row: the first makes it and the second edits it, so "80" ends up in a
    // single row.
    ASSERT_EQ(rader(), 1);
    EXPECT_EQ(styrning->projekt().rad(0).fall.InmatnText, "80");
    EXPECT_FALSE(cell(0, "Ström").isEmpty()) << "the new row is sized";
    EXPECT_EQ(styrning->koppling().vald(), 0);

    // The row and both typed digits go back in one step. The second undo then reaches the removal
    // before it and returns "K1".
    klicka("Angra");
    EXPECT_EQ(rader(), 0) << "the new row goes back";
    klicka("Angra");
    ASSERT_EQ(rader(), 1);
    EXPECT_EQ(cell(0, "Beteckning"), "K1");
}

}  // namespace
}  // namespace dim::test
