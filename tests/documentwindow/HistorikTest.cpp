// Edits of the open list and their undo: every edit, in the list window or in the main
// window, is one step that Ångra takes back whole and Gör om does again, and the file then
// holds exactly the list as it was at that step.
#include "tests/documentwindow/Projektfixtur.h"
#include "window/Fonsterinmatning.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

namespace dim::test {
namespace {

const char* const Sparad = "lista.csv – Dimensionering av lågspänningsledning";
const char* const Stjarna = "lista.csv* – Dimensionering av lågspänningsledning";

class Historik : public ProjektTest {
protected:
    QString lista;

    void oppna(const char* text)
    {
        lista = skriv("lista.csv", text);
        ASSERT_TRUE(styrning->oppnaFil(lista));
        valjRad(0);
        // The focus moves between boxes only in the active window, as on a desktop; the list
        // window, shown on opening, is active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(styrning->listfonster()));
        fonster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fonster.get()));
        // The display server's own notes of the activations arrive in their time.
        QTest::qWait(50);
    }

    void bytNamn(int rad, const char* namn)
    {
        tabell()->edit(visad(rad, 0));
        auto* ruta = tabell()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(ruta, nullptr);
        QTest::keyClick(ruta, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ruta, namn);
        QTest::keyClick(ruta, Qt::Key_Return);
        QApplication::processEvents();
    }

    // One key at a time, the event loop turning in between, as a user types.
    void skriv(const Kontroll& ruta, const char* text)
    {
        for (const char* c = text; *c; ++c) {
            QTest::keyClicks(hitta(ruta), QString(QChar::fromLatin1(*c)));
            QApplication::processEvents();
        }
    }
    using ProjektTest::skriv;

    // What "Spara" writes now.
    QByteArray sparat()
    {
        EXPECT_TRUE(styrning->Spara());
        return las(lista);
    }

    void tangent(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        QTest::keyClick(fokus() ? fokus() : fonster.get(), k, m);
        QApplication::processEvents();
    }
};

TEST_F(Historik, RedigeraMenynBredvidArkivMedSinaGenvagar)
{
    ASSERT_EQ(fonster->menuBar()->actions().value(1), styrning->redigera()->menuAction());
    auto* angra = styrning->redigera()->findChild<QAction*>(QStringLiteral("Angra"));
    auto* gorOm = styrning->redigera()->findChild<QAction*>(QStringLiteral("GorOm"));
    ASSERT_NE(angra, nullptr);
    ASSERT_NE(gorOm, nullptr);
    EXPECT_EQ(angra->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(gorOm->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(angra->isEnabled()) << "nothing to take back in a new list";
}

// Ångra after a rename and an edit that the file refuses: the edit goes, whole, and the
// file holds the renamed row as it was before the edit; a second Ångra gives the opened list.
TEST_F(Historik, AngraEfterNamnbyteOchRedigeringGerRadenSomDenVar)
{
    struct Fall {
        const char* namn;
        const char* text;
        const char* kvar;  // what the saved row keeps after both steps are taken back
    };
    for (const Fall& f : {Fall{"sized", "Beteckning;Area eller inställning\nK1;10\n", "K1;"},
                          Fall{"with an error", "Beteckning;Kabeltyp\nK1;Flerledar\n", "K1;Flerledar"}}) {
        SCOPED_TRACE(f.namn);
        oppna(f.text);
        const QByteArray oppnad = styrning->projekt().text().c_str();
        const Projektrad forut = styrning->projekt().rad(0);
        bytNamn(0, "K2");
        const QByteArray omdopt = styrning->projekt().text().c_str();
        const Projektrad omdopad = styrning->projekt().rad(0);
        ASSERT_EQ(omdopad.Beteckning, "K2");

        m.Langd.setText("-5");
        EXPECT_EQ(cell(0, "Fel"), QString::fromUtf8("Längd: ”-5” ska vara större än 0."));

        tangent(Qt::Key_Z);
        EXPECT_EQ(styrning->projekt().rad(0), omdopad) << "the row's whole case as it was";
        EXPECT_EQ(m.Langd.text(), "") << "the window shows the row as it is again";
        EXPECT_EQ(cell(0, "Beteckning"), "K2");
        EXPECT_EQ(sparat(), omdopt);

        tangent(Qt::Key_Z);
        EXPECT_EQ(styrning->projekt().rad(0), forut);
        EXPECT_EQ(cell(0, "Beteckning"), "K1");
        EXPECT_EQ(sparat(), oppnad);
        EXPECT_TRUE(las(lista).contains(QByteArray("\n") + f.kvar)) << las(lista).toStdString();

        // Gör om does both again, with either key.
        tangent(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        tangent(Qt::Key_Y);
        EXPECT_EQ(styrning->projekt().rad(0).fel, "Längd: ”-5” ska vara större än 0.");
        EXPECT_EQ(styrning->projekt().rad(0).Beteckning, "K2");
        EXPECT_EQ(m.Langd.text(), "-5");
        EXPECT_TRUE(styrning->Spara());
    }
}

// Keys typed into one box are one step, taken back in one; another box is a step of its
// own. Ctrl+Z in a box is the list's, not the box's own undo.
TEST_F(Historik, TeckenIEnRutaArEttSteg)
{
    oppna("Beteckning;Sida;Area eller inställning\nK1;area;63\nK2;area;80\n");
    markeraAllt(m.InmatnText);
    skriv(m.InmatnText, "125");
    markeraAllt(m.Paraledn);
    skriv(m.Paraledn, "2");
    ASSERT_EQ(styrning->projekt().rad(0).fall.InmatnText, "125");
    ASSERT_EQ(styrning->projekt().rad(0).fall.Paraledn, "2");
    EXPECT_EQ(titel().toStdString(), Stjarna);

    QTest::keyClick(hitta(m.Paraledn), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(styrning->projekt().rad(0).fall.Paraledn, "1");
    EXPECT_EQ(styrning->projekt().rad(0).fall.InmatnText, "125");
    EXPECT_EQ(text(m.Paraledn), "1");
    tangent(Qt::Key_Z);
    EXPECT_EQ(styrning->projekt().rad(0).fall.InmatnText, "63");
    EXPECT_EQ(text(m.InmatnText), "63");
    EXPECT_EQ(titel().toStdString(), Sparad) << "back where it was saved: no change";
    EXPECT_FALSE(styrning->historik().canUndo());

    // Typed and erased back: no step at all.
    markeraAllt(m.InmatnText);
    skriv(m.InmatnText, "6");
    skriv(m.InmatnText, "3");
    EXPECT_EQ(titel().toStdString(), Sparad);
}

// One key typed with the list open sizes its row once, and only its row.
TEST_F(Historik, EttTeckenDimensionerarRadenEnGang)
{
    oppna("Beteckning;Sida;Area eller inställning;Parallella\nK1;area;63;1\nK2;area;80;1\n");
    ASSERT_TRUE(styrning->listfonster()->isVisible());
    const Projektrad andra = styrning->projekt().rad(1);
    for (const auto& [ruta, tecken] : {std::pair{&m.InmatnText, "5"}, {&m.Paraledn, "3"}, {&m.Luftkab, "4"}}) {
        markeraAllt(*ruta);
        QApplication::processEvents();
        const long fore = Kabelprojekt::Antal_Dimensioneringar();
        skriv(*ruta, tecken);
        EXPECT_EQ(Kabelprojekt::Antal_Dimensioneringar() - fore, 1) << ruta->namn();
    }
    EXPECT_EQ(styrning->projekt().rad(0).fall.Paraledn, "3");
    EXPECT_EQ(styrning->projekt().rad(1), andra);
    EXPECT_EQ(styrning->projekt().rad(0).fall, m.Las_Kabelfall()) << "the row holds the window's last state";
}

// The row that typing makes once the last row is removed is read as its line would be,
// as any edited row is: a length the file refuses marks it at once.
TEST_F(Historik, NyRadEfterSistaRadenKontrollerasSomEnRedigerad)
{
    oppna("Beteckning;Sida;Area eller inställning\nK1;ström;63\n");
    m.Langd.setText("-5");
    QApplication::processEvents();
    svaraMed("Ta bort");
    klicka("TaBort");
    ASSERT_EQ(rader(), 0);
    markeraAllt(m.InmatnText);
    skriv(m.InmatnText, "80");
    ASSERT_EQ(rader(), 1);
    EXPECT_EQ(cell(0, "Fel"), QString::fromUtf8("Längd: ”-5” ska vara större än 0."));
    EXPECT_EQ(cell(0, "Ström"), "");
    const QByteArray fil = sparat();
    Kabelprojekt igen;
    std::string fel;
    ASSERT_TRUE(igen.las(fil.toStdString(), fel)) << fel;
    EXPECT_EQ(igen.rad(0), styrning->projekt().rad(0)) << "the saved row reads back as the window holds it";
}

// Removal, move, copy and rename each go back in one step and come again with Gör om.
TEST_F(Historik, RadkommandonAngrasOchGorsOm)
{
    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    const std::vector<Projektrad> fran = styrning->projekt().rader();
    valjRad(0);
    klicka("Ner");
    styrning->listfonster()->laggTill(true);
    svaraMed("Ta bort");
    klicka("TaBort");
    bytNamn(0, "GC");
    const std::vector<Projektrad> till = styrning->projekt().rader();
    int steg = 0;
    while (styrning->historik().canUndo()) {
        klicka("Angra");
        ++steg;
    }
    EXPECT_EQ(steg, 4);
    EXPECT_EQ(styrning->projekt().rader(), fran);
    EXPECT_FALSE(styrning->andrad());
    while (styrning->historik().canRedo()) styrning->GorOm();
    EXPECT_EQ(styrning->projekt().rader(), till);
    EXPECT_TRUE(styrning->andrad());
}

}  // namespace
}  // namespace dim::test
