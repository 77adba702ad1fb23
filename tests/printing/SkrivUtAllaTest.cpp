// "Arkiv → Skriv ut alla…" through the print dialog onto a real CUPS queue: the whole list
// as one job, a summary page and a page per circuit, each headed and numbered; the pages
// the user asks for and no others; and nothing at all after a cancel.
#include "common/Programversion.h"
#include "document/qt/Listutskrift.h"
#include "report/qt/Sida.h"
#include "tests/documentwindow/Projektfixtur.h"

#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

#include <cstdlib>

namespace dim::test {
namespace {

namespace fs = std::filesystem;

std::string fot(int sida, int sidor)
{
    return std::string(Programnamn) + " " + Programversion + " – " + Dagens_Datum() + " – Sida " +
           std::to_string(sida) + " av " + std::to_string(sidor);
}

// The queue's rewrite of the job draws the Greek letters (Δ, Ω, φ) right but keeps no
// Unicode for them, and poppler reads them as control characters or blanks: both sides are
// read without them.
std::string utanGrekiska(const std::string& rad)
{
    std::string ut;
    for (std::size_t i = 0; i < rad.size(); ++i) {
        const auto c = static_cast<unsigned char>(rad[i]);
        if ((c == 0xCE || c == 0xCF) && i + 1 < rad.size())
            ++i;
        else if (c >= 0x20)
            ut += rad[i];
    }
    return forenklad(ut);
}

std::vector<std::string> utanGrekiskaRader(std::vector<std::string> rader)
{
    for (std::string& r : rader) r = utanGrekiska(r);
    return rader;
}

// Pages compared line for line without any blank: where a Greek letter is read as a blank
// one reading has a blank that the other has not ("mΩ/m" as "m /m" and "m/m").
std::vector<std::string> utanBlanka(std::vector<std::string> rader)
{
    rader = utanGrekiskaRader(std::move(rader));
    for (std::string& r : rader) std::erase(r, ' ');
    return rader;
}

std::string forsta(const std::vector<std::string>& rader) { return rader.empty() ? "" : rader.front(); }
std::string sista(const std::vector<std::string>& rader) { return rader.empty() ? "" : rader.back(); }

class SkrivUtAllaTest : public ProjektTest {
protected:
    std::string standard;

    void SetUp() override
    {
        if (!std::getenv("CUPS_SERVER"))
            GTEST_SKIP() << "CUPS_SERVER is not set: CTest starts a scheduler for these tests";
        ASSERT_TRUE(harSkrivarmiljo()) << "no CUPS scheduler at " << std::getenv("CUPS_SERVER");
        standard = standardskrivare();
        ASSERT_NE(standard.find("PDF"), std::string::npos) << standard;
        ProjektTest::SetUp();
    }

    void TearDown() override
    {
        if (!fonster) return;
        EXPECT_EQ(standardskrivare(), standard) << "the default printer changed";
        ProjektTest::TearDown();
    }

    // The example list with a row the file cannot read and a row without a name, opened
    // as "Anläggning.csv".
    void oppnaAnlaggning()
    {
        QByteArray lista = las(exempel());
        lista += "Felrad;ström;10;;Kabel;;;;;;\n";
        lista += ";area;16\n";
        ASSERT_TRUE(styrning->oppnaFil(skriv("Anläggning.csv", lista)));
        ASSERT_EQ(styrning->projekt().antal(), 5);
    }

    // The command from the menu, the dialog answered by valj; the one document that came
    // out, copied beside the test's files.
    fs::path skrivUtAlla(std::function<void(QPrintDialog&)> valj)
    {
        Utmatning ut;
        anvandare.svara<QPrintDialog>(std::move(valj));
        styrning->arkiv()->findChild<QAction*>(QStringLiteral("SkrivUtAlla"))->trigger();
        const auto filer = ut.vanta();
        EXPECT_EQ(filer.size(), 1u) << "one job for the whole list";
        if (filer.size() != 1) return {};
        const fs::path kopia = fs::path(mapp.path().toStdString()) / filer[0].filename();
        fs::copy_file(filer[0], kopia, fs::copy_options::overwrite_existing);
        return kopia;
    }

    static void valjSkrivare(QPrintDialog& d, const QString& namn)
    {
        auto* lista = d.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(lista, nullptr);
        const int rad = lista->findText(namn);
        ASSERT_GE(rad, 0) << namn.toStdString();
        lista->setCurrentIndex(rad);
    }
};

TEST_F(SkrivUtAllaTest, HelaListanEttJobbMedSammanstallningOchEnSidaPerKrets)
{
    oppnaAnlaggning();
    bool dialogen = false;
    const fs::path pdf = skrivUtAlla([&](QPrintDialog& d) {
        dialogen = d.objectName() == QStringLiteral("SkrivUtAllaDialog") && d.parentWidget() == fonster.get();
        d.accept();
    });
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(dialogen) << "not the command's own dialog over the main window";
    fs::create_directories(DIM_SKARMBILDER);
    fs::copy_file(pdf, fs::path(DIM_SKARMBILDER) / "skriv_ut_alla.pdf", fs::copy_options::overwrite_existing);
    ASSERT_EQ(pdfsidor(pdf), 6);

    const std::vector<std::string> sammanstallning = pdfsida(pdf, 1);
    EXPECT_EQ(forsta(sammanstallning), "Sammanställning Anläggning.csv");
    EXPECT_EQ(sista(sammanstallning), fot(1, 6));
    // The table's rows, between its head and the footer, in the list's order, under the
    // headings broken at their blanks.
    const std::vector<std::string> tabell = utanGrekiskaRader({sammanstallning.begin() + 1, sammanstallning.end() - 1});
    const std::vector<std::string> vantad = utanGrekiskaRader({
        "Beteckning Kabel Skydd Ik1 Utlösning Kortslutning Spänningsfall Δu Δu",
        "vid % totalt",
        "slutet %",
        "Matning UC1 2 × 95 mm² Al/Al PEX/EPR Enledare triangel 200 A/kabel Individuell säkring 2636 nej nej ja 3,66 "
        "3,66",
        "Gruppcentral A 16 mm² Cu/Cu PVC Flerledare 63 A Gemensam säkring 589 ja ja ja 2,57 2,57",
        "Belysning gård 25 mm² Al/Al PEX/EPR Hängspiral ALUS Max säkr = 80 A Individuell säkring",
        "Felrad Fel i raden",
    });
    ASSERT_GE(tabell.size(), vantad.size());
    EXPECT_EQ(std::vector<std::string>(tabell.begin(), tabell.begin() + vantad.size()), vantad);
    EXPECT_EQ(tabell.size(), vantad.size() + 1) << "the unnamed row has its line too";

    // Each circuit's page: its name (or its row's number) and the file in the head, the
    // report or the error text, and the footer numbered through the whole job.
    const char* namn[] = {"Matning UC1", "Gruppcentral A", "Belysning gård", "Felrad", "Rad 5"};
    const bool rapport[] = {true, true, true, false, true};
    for (int i = 0; i < 5; ++i) {
        const int s = i + 2;
        const std::vector<std::string> rader = pdfsida(pdf, s);
        EXPECT_EQ(forsta(rader), std::string(namn[i]) + " Anläggning.csv") << "page " << s;
        EXPECT_EQ(sista(rader), fot(s, 6)) << "page " << s;
        EXPECT_EQ(std::find(rader.begin(), rader.end(), "OBS!!") != rader.end(), rapport[i]) << "page " << s;
    }
    const std::vector<std::string> felsida = pdfsida(pdf, 5);
    EXPECT_NE(std::find(felsida.begin(), felsida.end(), "Raden gick inte att läsa och har inte dimensionerats."),
              felsida.end());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(titel().contains(QLatin1Char('*'))) << "printing changed the list";
}

// The circuits' pages on paper are the pages of "Spara alla som PDF…", line for line.
TEST_F(SkrivUtAllaTest, SammaSidorSomPdfFilen)
{
    oppnaAnlaggning();
    const fs::path utskrift = skrivUtAlla([](QPrintDialog& d) { d.accept(); });
    ASSERT_FALSE(utskrift.empty());
    const QString fil = QDir(mapp.path()).filePath(QStringLiteral("alla.pdf"));
    ASSERT_TRUE(Spara_Lista_Pdf(styrning->projekt(), QStringLiteral("Anläggning.csv"), fil));
    ASSERT_EQ(pdfsidor(utskrift), pdfsidor(fil.toStdString()));
    for (int s = 2; s <= pdfsidor(utskrift); ++s)
        EXPECT_EQ(utanBlanka(pdfsida(utskrift, s)), utanBlanka(pdfsida(fil.toStdString(), s))) << "page " << s;
}

// The pages the user asks for in the dialog, of those the document has, numbered as in the
// whole document.
TEST_F(SkrivUtAllaTest, ValdaSidorOchIngaAndra)
{
    oppnaAnlaggning();
    const fs::path pdf = skrivUtAlla([](QPrintDialog& d) {
        auto* sidor = d.findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* fran = d.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* till = d.findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(sidor && fran && till) << "the dialog offers no page range";
        sidor->click();
        till->setValue(9);
        EXPECT_EQ(till->value(), 6) << "the dialog offers pages that the list does not have";
        fran->setValue(3);
        till->setValue(4);
        d.accept();
    });
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(pdfsidor(pdf), 2);
    EXPECT_EQ(forsta(pdfsida(pdf, 1)), "Gruppcentral A Anläggning.csv");
    EXPECT_EQ(sista(pdfsida(pdf, 1)), fot(3, 6));
    EXPECT_EQ(forsta(pdfsida(pdf, 2)), "Belysning gård Anläggning.csv");
    EXPECT_EQ(sista(pdfsida(pdf, 2)), fot(4, 6));
}

TEST_F(SkrivUtAllaTest, AvbrytSkriverIngenting)
{
    oppnaAnlaggning();
    const int fore = antalJobb("PDF") + antalJobb("PDF2");
    Utmatning ut;
    anvandare.svara<QPrintDialog>([](QPrintDialog& d) {
        valjSkrivare(d, QStringLiteral("PDF2"));
        d.reject();
    });
    styrning->SkrivUtAlla();
    EXPECT_TRUE(anvandare.allaBesvarade()) << "no dialog";
    EXPECT_TRUE(ut.vanta(std::chrono::seconds(5)).empty());
    EXPECT_EQ(antalJobb("PDF") + antalJobb("PDF2"), fore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The printer picked before the cancel is no one's choice: the next print goes to the
    // default queue.
    const int pdf = antalJobb("PDF"), pdf2 = antalJobb("PDF2");
    EXPECT_FALSE(skrivUtAlla([](QPrintDialog& d) { d.accept(); }).empty());
    EXPECT_EQ(antalJobb("PDF"), pdf + 1);
    EXPECT_EQ(antalJobb("PDF2"), pdf2);
}

}  // namespace
}  // namespace dim::test
