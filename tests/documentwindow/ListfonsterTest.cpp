// The list window as a designer checks a list in it: what its columns show of each circuit,
// its own title, a view sorted by a heading while the file keeps its order, the note column,
// every editable column's edit as one step, and the keys that reach it and leave it.
#include "tests/documentwindow/Projektfixtur.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace dim::test {
namespace {

const char* const Lista =
    "Beteckning;Sida;Area eller inställning;Skydd;Kabeltyp;Material;Isolering;Parallella;Förläggning;Längd;Ik1;"
    "Anteckning\n"
    "Matning;ström;95;;Enledare triangel;Al/Al;PEX/EPR;2;DirLuft14;500;5000;kolla mot ritning\n"
    "Central;area;63;Gemensam säkring;;;;2;Mark1;50;;\n"
    "Belysning;ström;25;;;;;;;;;\n";

struct Rakna : Granskare, Villkorsvisare {
    int granskningar = 0;
    int villkor = 0;
    void Granska() override { ++granskningar; }
    void Skriv_Ut() override {}
    void Visa_Villkor() override { ++villkor; }
};

class Listfonster : public ProjektTest {
protected:
    QString lista;
    void SetUp() override
    {
        ProjektTest::SetUp();
        lista = skriv("lista.csv", Lista);
        ASSERT_TRUE(styrning->oppnaFil(lista));
    }
    QHeaderView* rubriker() const { return tabell()->header(); }
    int kolumn(const char* rubrik) const { return modell().kolumn(QString::fromUtf8(rubrik)); }
    QString visadText(int visadRad, const char* rubrik) const
    {
        return tabell()->model()->index(visadRad, kolumn(rubrik)).data().toString();
    }
};

TEST_F(Listfonster, KolumnernaVisarKabelnStrommenSkyddetLangdenOchVillkoren)
{
    EXPECT_EQ(cell(0, "Kabel"), QString::fromUtf8("2 × 95 mm² Al/Al PEX/EPR Enledare triangel"));
    EXPECT_EQ(cell(0, "Ström"), "490 A") << "both cables, not the 245 A of each";
    EXPECT_EQ(cell(0, "Skydd"), QString::fromUtf8("200 A/kabel Individuell säkring"));
    EXPECT_EQ(cell(0, "Längd"), "500 m");
    // The far-end joint with both cables in: 218,5 / (43,7 + 387,3 / 2) mΩ.
    EXPECT_EQ(cell(0, "Ik1 vid slutet"), "921 A");
    EXPECT_EQ(cell(1, "Kabel"), QString::fromUtf8("2 × 16 mm² Cu/Cu PVC Flerledare"));
    EXPECT_EQ(cell(1, "Ström"), QString::fromUtf8("2 × 81 A"));
    EXPECT_EQ(cell(1, "Skydd"), QString::fromUtf8("63 A Gemensam säkring")) << "the setting typed, and the device";
    EXPECT_EQ(cell(1, "Längd"), "50 m");
    EXPECT_EQ(cell(2, "Längd"), "");

    // Every failing verdict in the failing colour, the others as any text.
    for (const char* villkor : {"Utlösning", "Kortslutning", "Spänningsfall"}) {
        EXPECT_EQ(cell(0, villkor), "nej") << villkor;
        EXPECT_TRUE(data(0, villkor, Qt::ForegroundRole).isValid()) << villkor;
    }
    EXPECT_EQ(cell(1, "Spänningsfall"), "ja");
    EXPECT_FALSE(data(1, "Spänningsfall", Qt::ForegroundRole).isValid());
    EXPECT_EQ(styrning->listfonster()->windowTitle().toStdString(), "Kabellista – lista.csv");
}

// A note is carried through as the name is: the row is sized, the note saved untouched, and
// an edit of it in the table is one step to take back.
TEST_F(Listfonster, AnteckningenFoljerMedOrord)
{
    EXPECT_EQ(cell(0, "Fel"), "");
    EXPECT_EQ(cell(0, "Anteckning"), "kolla mot ritning");
    ASSERT_TRUE(styrning->Spara());
    EXPECT_TRUE(las(lista).contains(";kolla mot ritning;")) << las(lista).toStdString();

    tabell()->edit(visad(2, kolumn("Anteckning")));
    auto* ruta = tabell()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(ruta, nullptr);
    QTest::keyClicks(ruta, "byts ut 2027");
    QTest::keyClick(ruta, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(styrning->projekt().rad(2).Anteckning, "byts ut 2027");
    EXPECT_TRUE(styrning->andrad());
    styrning->Angra();
    EXPECT_EQ(styrning->projekt().rad(2).Anteckning, "");
    EXPECT_FALSE(styrning->andrad());
}

// A heading click sorts the view: ascending, descending, then the file's order again. The
// file keeps its order throughout, and the rows cannot be moved in a sorted view.
TEST_F(Listfonster, RubrikklickSorterarVynInteFilen)
{
    const std::string fil = styrning->projekt().text();
    valjRad(2);
    const int beteckning = kolumn("Beteckning");
    const auto klickaRubrik = [&] {
        QTest::mouseClick(rubriker()->viewport(), Qt::LeftButton, {},
                          QPoint(rubriker()->sectionViewportPosition(beteckning) + 5, rubriker()->height() / 2));
    };
    const auto ordning = [&] {
        QStringList ut;
        for (int r = 0; r < 3; ++r) ut << visadText(r, "Beteckning");
        return ut.join(QLatin1Char(','));
    };
    klickaRubrik();
    EXPECT_EQ(ordning(), "Belysning,Central,Matning");
    EXPECT_EQ(styrning->koppling().vald(), 2) << "the selection stays on its row";
    EXPECT_EQ(styrning->listfonster()->visadIndex(2).row(), 0);
    EXPECT_FALSE(styrning->listfonster()->findChild<QPushButton*>(QStringLiteral("Upp"))->isEnabled());
    klickaRubrik();
    EXPECT_EQ(ordning(), "Matning,Central,Belysning");
    klickaRubrik();
    EXPECT_EQ(ordning(), "Matning,Central,Belysning");
    EXPECT_TRUE(styrning->listfonster()->findChild<QPushButton*>(QStringLiteral("Upp"))->isEnabled());
    EXPECT_EQ(styrning->projekt().text(), fil);
    EXPECT_FALSE(styrning->andrad());

    // The numbers in a column by value.
    klickaRubrik();
    const int strom = kolumn("Längd");
    QTest::mouseClick(rubriker()->viewport(), Qt::LeftButton, {},
                      QPoint(rubriker()->sectionViewportPosition(strom) + 5, rubriker()->height() / 2));
    EXPECT_EQ(visadText(1, "Längd"), "50 m");
    EXPECT_EQ(visadText(2, "Längd"), "500 m");
}

class Kolumnredigering : public ProjektTest {
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        ASSERT_TRUE(styrning->oppnaFil(skriv("anlaggning.csv", "Beteckning;Matas från;Längd;Anteckning\n"
                                                               "HC;;30;\n"
                                                               "UC1;HC;20;\n"
                                                               "Belysning;UC1;10;lampor\n")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
    }
    // What the row holds where the column writes.
    std::string varde(const Listkolumn& k, int rad) const
    {
        const Projektrad& r = styrning->projekt().rad(rad);
        return k.falt ? Falttext(*k.falt, r.fall) : r.*k.radtext;
    }
    // A value the column takes that the row does not hold yet.
    std::string nyttVarde(const Listkolumn& k, int rad) const
    {
        if (k.redigering == Listredigering::Matare) {
            for (const QString& namn : modell().matarnamn(rad))
                if (namn.toStdString() != varde(k, rad)) return namn.toStdString();
        }
        if (k.falt && k.falt->slag == Faltslag::Lista) {
            const int i = styrning->projekt().rad(rad).fall.*k.falt->index;
            return std::string(k.falt->poster[static_cast<std::size_t>(i + 1) % k.falt->poster.size()]);
        }
        return k.falt && k.falt->slag != Faltslag::Namn ? "12" : varde(k, rad) + " ny";
    }
};

// Each column the user may edit takes a text through its editor into its own place in the
// row, the case's field for a field's column, as one step that undo takes back whole.
TEST_F(Kolumnredigering, VarjeRedigerbarKolumnSkriverSittFaltSomEttSteg)
{
    const int rad = 2;
    int redigerbara = 0;
    for (int kolumn = 0; kolumn < modell().columnCount(); ++kolumn) {
        const Listkolumn& k = *Listmodell::listkolumn(kolumn);
        SCOPED_TRACE(std::string(k.rubrik));
        const bool redigeras = k.redigering != Listredigering::Ingen;
        EXPECT_EQ(bool(modell().flags(visad(rad, kolumn)) & Qt::ItemIsEditable), redigeras);
        if (!redigeras) continue;
        ++redigerbara;
        const Projektrad fore = styrning->projekt().rad(rad);
        const int steg = styrning->historik().index();
        const std::string nytt = nyttVarde(k, rad);

        tabell()->edit(visad(rad, kolumn));
        QWidget* ruta = QApplication::focusWidget();
        if (auto* val = qobject_cast<QComboBox*>(ruta ? ruta->parentWidget() : nullptr)) ruta = val;
        if (auto* val = qobject_cast<QComboBox*>(ruta)) {
            EXPECT_EQ(k.redigering, Listredigering::Matare) << "a list of names only for a feeder";
            val->setCurrentText(QString::fromStdString(nytt));
        } else if (auto* text = qobject_cast<QLineEdit*>(ruta)) {
            EXPECT_EQ(text->text().toStdString(), varde(k, rad)) << "the editor opens on the row's text";
            text->setText(QString::fromStdString(nytt));
        } else {
            ADD_FAILURE() << "no editor";
            continue;
        }
        QTest::keyClick(ruta, Qt::Key_Return);
        QApplication::processEvents();

        EXPECT_EQ(varde(k, rad), nytt);
        EXPECT_EQ(cell(rad, std::string(k.rubrik).c_str()).toStdString(), nytt);
        EXPECT_EQ(styrning->historik().index(), steg + 1) << "one step";
        EXPECT_TRUE(styrning->andrad());
        styrning->Angra();
        EXPECT_EQ(styrning->projekt().rad(rad), fore) << "undo gives the row back whole";
        EXPECT_FALSE(styrning->andrad());
    }
    EXPECT_GE(redigerbara, 3) << "the name, the feeder and the note at least";
}

TEST_F(Listfonster, TangenterNarOchLamnarListan)
{
    Rakna rakna;
    m.anslut(static_cast<Granskare&>(rakna));
    m.anslut(static_cast<Villkorsvisare&>(rakna));
    fonster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fonster.get()));
    QTest::keyClick(fokus(), Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(styrning->listfonster()), 2000);
    EXPECT_EQ(fokus(), tabell()) << "Ctrl+L gives the list the keys";

    // Tab leaves the table for the buttons, and Shift+Tab comes back.
    QTest::keyClick(tabell(), Qt::Key_Tab);
    EXPECT_NE(fokus(), tabell());
    EXPECT_TRUE(styrning->listfonster()->isAncestorOf(fokus()));
    QTest::keyClick(fokus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), tabell());

    const int hjalpfore = hjalp.anrop;
    QTest::keyClick(tabell(), Qt::Key_F1);
    QTest::keyClick(tabell(), Qt::Key_V, Qt::AltModifier);
    QTest::keyClick(tabell(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(hjalp.anrop, hjalpfore + 1);
    EXPECT_EQ(rakna.villkor, 1);
    EXPECT_EQ(rakna.granskningar, 1);
}

}  // namespace
}  // namespace dim::test
