// The widgets and the model agree, for each kind of control and in both directions: the
// user's change on a widget reaches the model, and what the model's rules change in turn
// reaches the widgets.
#include "records/Listindex.h"
#include "tests/gui/Fonsterfixtur.h"
#include "tests/gui/Overensstammelse.h"
#include "window/Kontroll.h"
#include "window/qt/Kontrollfabrik.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace dim::test {
namespace {

using Bindning = FonsterTest;

TEST_F(Bindning, VarjeKontrollHarEnWidgetAvSittSlagSomVisarModellensStartlage)
{
    forvantaOverensstammelse(m, *fonster);
    // A few of the names as a test or an accessibility tool would ask for them.
    EXPECT_NE(fonster->findChild<QCheckBox*>("DirLuft_13"), nullptr);
    EXPECT_NE(fonster->findChild<QLabel*>("Label1_0"), nullptr);
    EXPECT_NE(fonster->findChild<QComboBox*>("Ledning"), nullptr);
    EXPECT_NE(fonster->findChild<QTabBar*>("SSTab1"), nullptr);
    EXPECT_EQ(fonster->objectName(), "NyOverlast");
    EXPECT_EQ(fonster->windowTitle(), QString::fromUtf8("Dimensionering av lågspänningsledning"));
}

TEST_F(Bindning, KryssAvRannaVisarOchDoljerRannornasKontroller)
{
    const Kontroll* rannor[] = {&m.Rannlok(0), &m.Rannlok(1), &m.Rannavst(0), &m.Rannavst(1), &m.Rannant, &m.Antrann};
    for (const Kontroll* k : rannor) EXPECT_FALSE(synlig(*k)) << k->objektnamn();

    klicka(m.DirLuft(13));
    EXPECT_EQ(m.DirLuft(13).varde(), 1);
    for (const Kontroll* k : rannor) EXPECT_TRUE(synlig(*k)) << k->objektnamn();
    forvantaOverensstammelse(m, *fonster);

    klicka(m.DirLuft(13));
    EXPECT_EQ(m.DirLuft(13).varde(), 0);
    for (const Kontroll* k : rannor) EXPECT_FALSE(synlig(*k)) << k->objektnamn();
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, VarjeTangenttryckIParalednFyllerAnhopningsrutorna)
{
    markeraAllt(m.Paraledn);
    QTest::keyClick(hitta(m.Paraledn), Qt::Key_3);
    EXPECT_EQ(m.Paraledn.text(), "3");
    for (const Textruta* ruta : {&m.Luftkab, &m.Markkab, &m.Markror}) EXPECT_EQ(text(*ruta), "3") << ruta->namn();

    QTest::keyClick(hitta(m.Paraledn), Qt::Key_4);
    EXPECT_EQ(m.Paraledn.text(), "34");
    for (const Textruta* ruta : {&m.Luftkab, &m.Markkab, &m.Markror}) EXPECT_EQ(text(*ruta), "34") << ruta->namn();

    // Each deleting keystroke reaches the model too: "3" is copied once more, the empty
    // text is not.
    QTest::keyClick(hitta(m.Paraledn), Qt::Key_Backspace);
    QTest::keyClick(hitta(m.Paraledn), Qt::Key_Backspace);
    EXPECT_EQ(m.Paraledn.text(), "");
    EXPECT_EQ(text(m.Luftkab), "3");
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, AttLamnaEnTomLuftkabFyllerDenIgen)
{
    markeraAllt(m.Paraledn);
    QTest::keyClicks(hitta(m.Paraledn), "4");
    markeraAllt(m.Luftkab);
    QTest::keyClick(hitta(m.Luftkab), Qt::Key_Backspace);
    EXPECT_EQ(m.Luftkab.text(), "");
    EXPECT_EQ(text(m.Luftkab), "");

    QTest::keyClick(hitta(m.Luftkab), Qt::Key_Tab);
    EXPECT_FALSE(hitta(m.Luftkab)->hasFocus());
    EXPECT_EQ(m.Luftkab.text(), "4");
    EXPECT_EQ(text(m.Luftkab), "4");
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, AttLamnaMedMusenRaknasOcksa)
{
    klicka(m.Mark2);
    markeraAllt(m.Markror);
    QTest::keyClick(hitta(m.Markror), Qt::Key_Backspace);
    EXPECT_EQ(m.Markror.text(), "");
    klicka(m.InmatnText);
    EXPECT_EQ(m.Markror.text(), m.Paraledn.text());
    EXPECT_EQ(text(m.Markror), QString::fromStdString(m.Paraledn.text()));
}

TEST_F(Bindning, SidbytetByterTextenPaLabel8OchLabel9)
{
    auto* rad = hitta<QTabBar>(m.SSTab1);
    QTest::mouseClick(rad, Qt::LeftButton, {}, rad->tabRect(1).center());
    EXPECT_EQ(m.SSTab1.flik(), 1);
    EXPECT_EQ(hitta<QLabel>(m.Label8)->text(), QString::fromUtf8("Ange önskad inställning på skyddet A:"));
    EXPECT_EQ(hitta<QLabel>(m.Label9)->text(), QString::fromUtf8("Kabelarea mm²:"));
    forvantaOverensstammelse(m, *fonster);

    // Back with the keyboard: the click gave the tab bar the focus.
    ASSERT_TRUE(rad->hasFocus());
    QTest::keyClick(rad, Qt::Key_Left);
    EXPECT_EQ(m.SSTab1.flik(), 0);
    EXPECT_EQ(hitta<QLabel>(m.Label8)->text(), QString::fromUtf8("Ange kabelarean mm²:"));
    EXPECT_EQ(hitta<QLabel>(m.Label9)->text(), QString::fromUtf8("Strömvärde A:"));
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, ModellensSidbyteVisasPaFlikradenOchEtiketterna)
{
    m.SSTab1.setFlik(1);
    EXPECT_EQ(hitta<QTabBar>(m.SSTab1)->currentIndex(), 1);
    EXPECT_TRUE(hitta(m.Label2(1))->isVisible());
    EXPECT_FALSE(hitta(m.Label2(0))->isVisible());
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, HangspiralAlusVisarAlAlOchPexOchAvmarkerarDeAndraRutorna)
{
    klicka(m.Mark1);
    klicka(m.RorLuft(3));
    valjIListan(m.Ledning, QString::fromUtf8("Hängspiral ALUS"));
    EXPECT_EQ(m.Ledning.valtIndex(), Ledningstyp::Hangspiral_ALUS);

    EXPECT_EQ(hitta<QComboBox>(m.Material)->currentText(), "Al/Al");
    EXPECT_EQ(hitta<QComboBox>(m.Isol)->currentText(), "PEX/EPR");
    EXPECT_TRUE(hitta<QCheckBox>(m.DirLuft(15))->isChecked());
    for (int i = 1; i <= 14; ++i) EXPECT_FALSE(hitta<QCheckBox>(m.DirLuft(i))->isChecked()) << i;
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(hitta<QCheckBox>(m.RorLuft(i))->isChecked()) << i;
    EXPECT_FALSE(hitta<QCheckBox>(m.Mark1)->isChecked());
    // The ladder controls went with their box.
    EXPECT_FALSE(synlig(m.Antsteg));
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, KombinationsrutanValjsMedPilarna)
{
    hitta(m.LuftTemp)->setFocus();
    QTest::keyClick(hitta(m.LuftTemp), Qt::Key_Down);
    EXPECT_EQ(m.LuftTemp.valtIndex(), 5);
    EXPECT_EQ(hitta<QComboBox>(m.LuftTemp)->currentText(), "31-35");
    QTest::keyClick(hitta(m.LuftTemp), Qt::Key_Up);
    QTest::keyClick(hitta(m.LuftTemp), Qt::Key_Up);
    EXPECT_EQ(m.LuftTemp.valtIndex(), 3);
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, AlternativknapparnaArEgnaGrupper)
{
    klicka(m.DirLuft(13));
    klicka(m.Rannavst(1));
    EXPECT_TRUE(m.Rannavst(1).vald());
    EXPECT_FALSE(m.Rannavst(0).vald());
    // The orientation is a group apart and keeps its choice.
    EXPECT_TRUE(m.Rannlok(0).vald());
    EXPECT_TRUE(hitta<QRadioButton>(m.Rannlok(0))->isChecked());
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, ModellensAterstallningAvAvstandetVisas)
{
    klicka(m.Mark1);
    klicka(m.MarkAvst(3));
    ASSERT_TRUE(m.MarkAvst(3).vald());
    klicka(m.Mark1);
    klicka(m.Mark1);
    // Each tick reset the spacing in the model; the widgets followed, one option checked.
    EXPECT_TRUE(hitta<QRadioButton>(m.MarkAvst(0))->isChecked());
    EXPECT_FALSE(hitta<QRadioButton>(m.MarkAvst(3))->isChecked());
    forvantaOverensstammelse(m, *fonster);
}

TEST_F(Bindning, ResultatrutornaGarInteAttSkrivaI)
{
    const std::string fore = m.Stromv.text();
    klicka(m.Stromv);
    QTest::keyClicks(hitta(m.Stromv), "99");
    EXPECT_EQ(m.Stromv.text(), fore);
    EXPECT_EQ(text(m.Stromv), QString::fromStdString(fore));
}

TEST_F(Bindning, IsolberorVisasOchTextasOmSomModellenSager)
{
    EXPECT_FALSE(synlig(m.Isolberor));
    valjIListan(m.Isol, QString::fromUtf8("Mineral 70°C"));
    EXPECT_TRUE(synlig(m.Isolberor));
    // The hyphen of the caption marks where it breaks onto its second line; read aloud, it
    // is one word.
    EXPECT_EQ(hitta<QCheckBox>(m.Isolberor)->text(), QString::fromUtf8("Mineral åtkom-\nlig för beröring"));
    EXPECT_EQ(hitta(m.Isolberor)->accessibleName(), QString::fromUtf8("Mineral åtkomlig för beröring"));
    forvantaOverensstammelse(m, *fonster);

    // PEX/EPR with Al/Cu: the same box, captioned anew by the model.
    m.Isol.setValtIndex(1);
    m.Material.setValtIndex(1);
    EXPECT_EQ(hitta<QCheckBox>(m.Isolberor)->text(), QString::fromUtf8("Fullskärm"));
    EXPECT_EQ(hitta(m.Isolberor)->accessibleName(), QString::fromUtf8("Fullskärm"));
}

// The number of pixels drawn near this colour: the text of a check box shows in it.
int pixlarNara(const QImage& bild, const QColor& farg)
{
    int antal = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - farg.red()) + std::abs(c.green() - farg.green()) + std::abs(c.blue() - farg.blue()) < 40)
                ++antal;
        }
    return antal;
}

TEST_F(Bindning, DenVinnandeRutansTextArRod)
{
    // Only the ladder is ticked at start, so it gives the lowest current value.
    ASSERT_EQ(m.DirLuft(14).forgrundsfarg(), Farg_Vinnare);
    auto* vinnare = hitta<QCheckBox>(m.DirLuft(14));
    auto* annan = hitta<QCheckBox>(m.DirLuft(1));
    const QColor rod(255, 0, 0);
    const QColor normal(18, 8, 0);  // 2066 = 18 + 8 * 256
    EXPECT_EQ(vinnare->palette().color(QPalette::WindowText), rod);
    EXPECT_EQ(annan->palette().color(QPalette::WindowText), normal);

    // And the style draws it so: red glyphs on the winner, none on the other box.
    EXPECT_GT(pixlarNara(vinnare->grab().toImage(), rod), 20);
    EXPECT_EQ(pixlarNara(annan->grab().toImage(), rod), 0);
    EXPECT_GT(pixlarNara(annan->grab().toImage(), normal), 20);
}

TEST_F(Bindning, FargbytetNarVinnarenByts)
{
    // Unticking the only box leaves no winner: no box is red any longer.
    klicka(m.DirLuft(14));
    for (Kryssruta* k : m.DirLuft.alla())
        EXPECT_NE(hitta<QCheckBox>(*k)->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << k->objektnamn();
    forvantaOverensstammelse(m, *fonster);
}

// The model outlives its widgets: a widget that goes takes its binding and the binding's
// watcher with it, and the model goes on showing its changes on the widgets that remain.
TEST_F(Bindning, EnWidgetSomForsvinnerTarSinBevakareMedSig)
{
    delete hitta<QLineEdit>(m.Luftkab);
    m.Paraledn.setText("4");
    EXPECT_EQ(m.Luftkab.text(), "4");
    EXPECT_EQ(text(m.Markkab), "4");
    EXPECT_EQ(text(m.Markror), "4");
}

// Closing the window is not leaving the box: an emptied count stays empty in the model, and
// no calculation runs while the widgets go.
TEST_F(Bindning, FonstretsSlutArIngetLamnandeAvRutan)
{
    markeraAllt(m.Luftkab);
    QTest::keyClick(hitta(m.Luftkab), Qt::Key_Delete);
    ASSERT_EQ(m.Luftkab.text(), "");
    ASSERT_EQ(fokus(), hitta(m.Luftkab));
    const int berakningar = m.Antal_Berakningar();
    fonster.reset();
    EXPECT_EQ(m.Luftkab.text(), "");
    EXPECT_EQ(m.Antal_Berakningar(), berakningar);
    // The model still works without its window.
    m.Paraledn.setText("2");
    EXPECT_EQ(m.Luftkab.text(), "2");
}

// The program builds its window over a model that has run its start-up: every widget then
// shows the state that start-up left, as when the window followed each step of it.
TEST(Fonster_Over_Startad_Modell, VisarModellensTillstand)
{
    FalskHjalp hjalp;
    FalskAvslutare slut;
    NyOverlast m{hjalp, slut, decimaltecken(QLocale())};
    m.Form_Load();
    NyOverlastFonster fonster(m);
    fonster.centrera();
    fonster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fonster));
    forvantaOverensstammelse(m, fonster);
    EXPECT_EQ(fonster.windowTitle(), QString::fromUtf8("Dimensionering av lågspänningsledning"));
    EXPECT_EQ(QApplication::focusWidget(), fonster.widget(m.InmatnText));
}

// The window as the program makes it, over a model already started, so that no item reaches
// a list before the window is shown; an item that comes later still widens its list.
TEST(BindningEfterStart, EnListaBlirSaBredSomEnPostSomKommerEfterVisningen)
{
    FalskHjalp hjalp;
    FalskAvslutare slut;
    NyOverlast m{hjalp, slut, decimaltecken(QLocale())};
    m.Form_Load();
    NyOverlastFonster fonster(m);
    fonster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fonster));
    auto* lista = fonster.findChild<QComboBox*>(QString::fromStdString(m.Material.objektnamn()));
    ASSERT_NE(lista, nullptr);

    const int fore = lista->sizeHint().width();
    const QString lang = QString::fromUtf8("Koppar med en beteckning längre än alla andra poster");
    m.Material.laggTill(lang.toStdString());
    ASSERT_EQ(lista->itemText(lista->count() - 1), lang);
    EXPECT_GT(lista->sizeHint().width(), fore);
    EXPECT_GE(lista->sizeHint().width(), lista->fontMetrics().horizontalAdvance(lang));
}

}  // namespace
}  // namespace dim::test

namespace dim::test {
namespace {

// Counts the layout requests that reach a widget.
class Layoutbegaran : public QObject {
public:
    int antal = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override
    {
        if (handelse->type() == QEvent::LayoutRequest) ++antal;
        return QObject::eventFilter(objekt, handelse);
    }
};

// A box whose width is fixed keeps it and its measure when first shown, and has nothing
// laid out again for it; a box whose width is free still takes its items' width then.
TEST(Kombinationsruta_Forsta_Visning, FastBreddMatsInteOmMenFriBreddFoljerPosterna)
{
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fixed width" : "free width");
        QWidget ram;
        auto* lager = new QVBoxLayout(&ram);
        Kombinationsruta ruta{"Antsteg"};
        ruta.laggTill("1");
        QComboBox* box = skapaKombinationsruta(ruta, &ram);
        lager->addWidget(box);
        const int smal = box->sizeHint().width();
        if (fast) box->setFixedWidth(smal);
        // An item that comes before the first show, past the measure already taken.
        box->addItem(QString::fromUtf8("en post långt bredare än den första"));
        QCoreApplication::processEvents();
        Layoutbegaran begaran;
        ram.installEventFilter(&begaran);
        ram.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ram));
        QCoreApplication::processEvents();
        if (fast) {
            EXPECT_EQ(box->width(), smal);
            EXPECT_EQ(box->sizeHint().width(), smal);
            EXPECT_EQ(begaran.antal, 0);
        } else {
            EXPECT_GT(box->width(), smal);
            EXPECT_GE(begaran.antal, 1);
        }
    }
}

}  // namespace
}  // namespace dim::test
