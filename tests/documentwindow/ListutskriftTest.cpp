// "Spara alla som PDF…": one document of the whole list, a summary page first and then a
// page per circuit, each page headed by its circuit, the file and its number, read back
// with poppler.
#include "common/Programversion.h"
#include "document/qt/Listutskrift.h"
#include "report/Dokumentnamn.h"
#include "report/qt/PdfFil.h"
#include "report/qt/Sida.h"
#include "tests/documentwindow/Projektfixtur.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QLineEdit>

namespace dim::test {
namespace {

int sidor(const QString& pdf) { return pdfsidor(pdf.toStdString()); }

std::vector<std::string> sida(const QString& pdf, int n) { return pdfsida(pdf.toStdString(), n); }

// The report's footer, numbered through the whole document.
std::string fot(int sida, int sidor)
{
    return std::string(Programnamn) + " " + Programversion + " – " + Dagens_Datum() + " – Sida " +
           std::to_string(sida) + " av " + std::to_string(sidor);
}

bool har(const std::vector<std::string>& rader, const std::string& text)
{
    for (const std::string& r : rader)
        if (forenklad(r).find(text) != std::string::npos) return true;
    return false;
}

TEST_F(ProjektTest, HelaListanSomPdfMedSammanstallningOchEnSidaPerKrets)
{
    QByteArray lista = las(exempel());
    lista += "Felrad;ström;10;;Kabel;;;;;;\n";
    ASSERT_TRUE(styrning->oppnaFil(skriv("Anläggning.csv", lista)));
    ASSERT_EQ(styrning->projekt().antal(), 4);

    const QString pdf = fil("alla.pdf");
    anvandare.svara<QFileDialog>([pdf](QFileDialog& d) {
        auto* namn = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(namn, nullptr);
        namn->setText(pdf);
        static_cast<QDialog&>(d).accept();
    });
    styrning->SparaAllaPdf();
    ASSERT_EQ(sidor(pdf), 5);

    const std::vector<std::string> sammanstallning = sida(pdf, 1);
    EXPECT_EQ(forenklad(sammanstallning.front()), "Sammanställning Anläggning.csv");
    EXPECT_EQ(forenklad(sammanstallning.back()), fot(1, 5));
    // With lengths in the list, Ik1 at the end, the verdicts and the voltage drop stand beside
    // the cable and the device, both as the list window shows them. Each row stands alone, so
    // its total drop is its own; the headings break at their blanks, so that the columns are
    // as wide as their texts.
    EXPECT_TRUE(har(sammanstallning, "Beteckning Kabel Skydd Ik1 Utlösning Kortslutning Spänningsfall Δu Δu"));
    EXPECT_TRUE(har(sammanstallning, "vid % totalt"));
    EXPECT_TRUE(har(sammanstallning, "slutet %"));
    EXPECT_TRUE(har(sammanstallning,
                    "Matning UC1 2 × 95 mm² Al/Al PEX/EPR Enledare triangel 200 A/kabel Individuell säkring 2636 "
                    "nej nej ja 3,66 3,66"));
    // The typed setting on the area page is the device.
    EXPECT_TRUE(har(sammanstallning,
                    "Gruppcentral A 16 mm² Cu/Cu PVC Flerledare 63 A Gemensam säkring 589 ja ja ja 2,57 2,57"));
    EXPECT_TRUE(har(sammanstallning,
                    "Belysning gård 25 mm² Al/Al PEX/EPR Hängspiral ALUS Max säkr = 80 A Individuell säkring"));
    EXPECT_TRUE(har(sammanstallning, "Felrad Fel i raden"));

    const char* namn[] = {"Matning UC1", "Gruppcentral A", "Belysning gård", "Felrad"};
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> rader = sida(pdf, i + 2);
        ASSERT_FALSE(rader.empty()) << "page " << i + 2;
        EXPECT_EQ(forenklad(rader.front()), std::string(namn[i]) + " Anläggning.csv") << "page " << i + 2;
        EXPECT_EQ(forenklad(rader.back()), fot(i + 2, 5)) << "page " << i + 2;
    }
    // A circuit's page is the report of today; the row with an error has its text instead.
    EXPECT_TRUE(har(sida(pdf, 2), "OBS!!"));
    EXPECT_FALSE(har(sida(pdf, 5), "OBS!!"));
    EXPECT_TRUE(har(sida(pdf, 5), "Kabeltyp: okänt värde"));
}

// A list longer than a page takes summary pages enough for every row, numbered with the rest.
TEST_F(ProjektTest, LangListaFarFleraSammanstallningssidor)
{
    constexpr int Rader = 150;
    QByteArray lista = "Beteckning;Area eller inställning\n";
    for (int i = 1; i <= Rader; ++i)
        lista += "K" + QByteArray::number(i) + ";" + QByteArray::number(i % 5 * 10 + 10) + "\n";
    ASSERT_TRUE(styrning->oppnaFil(skriv("lang.csv", lista)));
    const QString pdf = fil("lang.pdf");
    ASSERT_TRUE(Spara_Lista_Pdf(styrning->projekt(), QStringLiteral("lang.csv"), pdf));
    const int n = sidor(pdf);
    ASSERT_GT(n, Rader + 1);
    // Measured beforehand on a device like the file's, as the print dialog is told.
    QBuffer ingenstans;
    ingenstans.open(QIODevice::WriteOnly);
    QPdfWriter lik(&ingenstans);
    lik.setResolution(1200);
    lik.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(Antal_Sidor(styrning->projekt(), lik), n);
    const int sammanstallningar = n - Rader;
    std::string alla;
    for (int s = 1; s <= sammanstallningar; ++s) {
        const std::vector<std::string> rader = sida(pdf, s);
        EXPECT_EQ(forenklad(rader.front()), "Sammanställning lang.csv");
        EXPECT_EQ(forenklad(rader.back()), fot(s, n));
        for (const std::string& r : rader) alla += forenklad(r) + "\n";
    }
    for (int i = 1; i <= Rader; ++i)
        EXPECT_NE(alla.find("\nK" + std::to_string(i) + " "), std::string::npos) << "K" << i << " on no summary page";
    EXPECT_NE(alla.find("Beteckning Kabel Skydd\n"), std::string::npos)
        << "no condition columns where no row has a length";
    EXPECT_EQ(forenklad(sida(pdf, n).front()), "K" + std::to_string(Rader) + " lang.csv");
    EXPECT_EQ(forenklad(sida(pdf, n).back()), fot(n, n));
}

}  // namespace
}  // namespace dim::test

namespace dim::test {
namespace {

// A page of one row of a list, printed or saved, names the circuit and the file in its head
// as the pages of the whole list do, and its proposed name begins with the circuit's.
TEST_F(ProjektTest, SidaAvEnRadNamngerKretsenOchFilen)
{
    EXPECT_EQ(Sidans_Namn(m), Dokumentnamn(m.Las_Utfall(), m.decimaltecken())) << "a case of its own has no head";
    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    valjRad(1);
    EXPECT_EQ(Sidans_Namn(m), "Gruppcentral A " + Dokumentnamn(m.Las_Utfall(), m.decimaltecken()));
    const QString pdf = fil("rad.pdf");
    ASSERT_TRUE(Spara_Pdf(m, pdf));
    const std::vector<std::string> rader = sida(pdf, 1);
    ASSERT_FALSE(rader.empty());
    EXPECT_EQ(forenklad(rader.front()), "Gruppcentral A Kabellista.csv");
}

TEST(Dokumentnamn_For_Rad, BeteckningenForstUtanDetEnFilInteBar)
{
    const std::pair<const char*, const char*> fall[] = {
        {"K1", "K1 Kabel 16 mm2 Cu PVC"},
        {"UC1/A: \"norr\"", "UC1-A- -norr- Kabel 16 mm2 Cu PVC"},
        {"../hemlig", "hemlig Kabel 16 mm2 Cu PVC"},
        {"  Gård\t1 ", "Gård1 Kabel 16 mm2 Cu PVC"},
        {"", "Kabel 16 mm2 Cu PVC"},
    };
    for (const auto& [namn, vantat] : fall)
        EXPECT_EQ(Dokumentnamn_For_Rad(namn, "Kabel 16 mm2 Cu PVC"), vantat) << namn;
}

}  // namespace
}  // namespace dim::test
