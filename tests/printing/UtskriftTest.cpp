// The print command through a real CUPS queue: the page that comes out, the dialog's
// cancel, the choice of printer, and the failures that end the command without a word.
#include "tests/printing/Utskriftsfixtur.h"

#include "report/Rapport.h"
#include "report/Rapportform.h"
#include "report/Sidfot.h"
#include "report/qt/Sida.h"
#include "report/qt/Malaryta.h"
#include "window/Rapportfall.h"

#include <QFont>
#include <QImage>
#include <QPdfWriter>

#include <cstdlib>

namespace dim::test {
namespace {

namespace fs = std::filesystem;

// The report's lines as the page should carry them, from "OBS!!" on, as pdftotext reads
// them, and the footer below them.
std::vector<std::string> vantadeRader(NyOverlast& m)
{
    Inspelning papper;
    Rita_Rapport(Forbered_Fallet_For_Rapport(m), m.decimaltecken(), papper, Rapportform::Papper());
    std::vector<std::string> ut;
    for (const std::string& r : papper.rader())
        if (std::string f = forenklad(r); !f.empty()) ut.push_back(f);
    ut.erase(ut.begin(), std::find(ut.begin(), ut.end(), "OBS!!"));
    ut.push_back(forenklad(Sidfotstext(Dagens_Datum())));
    return ut;
}

std::vector<std::string> franOBS(const std::vector<std::string>& rader)
{
    return std::vector<std::string>(std::find(rader.begin(), rader.end(), "OBS!!"), rader.end());
}

TEST_F(UtskriftTest, SidanViaDialogenArRapporten)
{
    fallIMark();
    bool dialogen = false;
    anvandare.svara<QPrintDialog>([&](QPrintDialog& d) {
        dialogen = d.objectName() == QStringLiteral("CommonDialog1");
        // The dialog belongs to the review window, which is not shown for it.
        EXPECT_EQ(d.parentWidget(), granskning->finns());
        EXPECT_FALSE(granskning->finns()->isVisible());
    });
    const fs::path sida = skrivUt();
    ASSERT_FALSE(sida.empty());
    EXPECT_TRUE(dialogen);

    const std::vector<std::string> rader = textrader(pdftext(sida));
    ASSERT_FALSE(rader.empty());
    EXPECT_EQ(rader.front(), "250 A 95/ 50 mm² Cu/Cu PVC") << "the values beside the sketch";
    EXPECT_EQ(franOBS(rader), vantadeRader(m));

    // "Arial" is Liberation Sans here, at 10 pt: poppler's word boxes of it stand 1.045 em
    // high, so a point more or less shows.
    const std::string typsnitt = pdftypsnitt(sida);
    EXPECT_NE(typsnitt.find("LiberationSans"), std::string::npos) << typsnitt;
    EXPECT_EQ(typsnitt.find("Type 3"), std::string::npos) << typsnitt;
    const Ordruta obs = ordruta(sida, "OBS!!");
    EXPECT_NEAR(obs.y1 - obs.y0, 10.45, 0.3);
    EXPECT_FALSE(granskning->finns()->isVisible());
}

// The footer names the program, its version, the day and the page, on the last line above
// a margin of 1000 twips (50 pt) from the printable area's foot, which the queue's own
// margin lifts a little above the paper's.
TEST_F(UtskriftTest, SidfotenNederstPaSidan)
{
    const fs::path sida = skrivUt();
    ASSERT_FALSE(sida.empty());
    const std::vector<std::string> rader = textrader(pdftext(sida));
    ASSERT_FALSE(rader.empty());
    EXPECT_EQ(rader.back(),
              "Dimensionering av lågspänningsledning " DIM_VERSION " – " + Dagens_Datum() + " – Sida 1 av 1");
    const double hojd = sidhojd(sida);
    ASSERT_GT(hojd, 500);
    fs::create_directories(DIM_SKARMBILDER);
    fs::copy_file(sida, fs::path(DIM_SKARMBILDER) / "utskrift.pdf", fs::copy_options::overwrite_existing);
    const Ordruta fot = ordruta(sida, "Sida");
    EXPECT_LE(fot.y1, hojd - 50 + 1);
    EXPECT_GE(fot.y0, hojd - 100);
}

// The sketch and the first line stand as on the screen: the busbar 100 twips right of the
// lines' left edge, the lines from 700 twips below the top of the sketch's coordinates.
TEST_F(UtskriftTest, SkissenOchForstaRadenPaSidan)
{
    const fs::path sida = skrivUt();
    ASSERT_FALSE(sida.empty());
    const fs::path bild = sida.parent_path() / "sida";
    ASSERT_EQ(kor("pdftoppm -png -r 144 -f 1 -l 1 -singlefile " + citerad(sida) + " " + citerad(bild)).status, 0);
    QImage png(QString::fromStdString(bild.string() + ".png"));
    ASSERT_FALSE(png.isNull());
    const Ordruta obs = ordruta(sida, "OBS!!");
    ASSERT_GT(obs.y0, 0);

    // At 144 dpi a pixel is 10 twips and a point 2 pixels. The busbar is the first column,
    // above the text, with a 400-twip run of dark pixels.
    int skenaX = -1, skenaTopp = -1;
    for (int x = 0; x < png.width() / 2 && skenaX < 0; ++x) {
        int morka = 0, forsta = -1;
        for (int y = 0; y < obs.y0 * 2; ++y)
            if (qGray(png.pixel(x, y)) < 128) {
                ++morka;
                if (forsta < 0) forsta = y;
            }
        if (morka >= 35) skenaX = x, skenaTopp = forsta;
    }
    ASSERT_GE(skenaX, 0) << "no busbar on the page";
    EXPECT_NEAR(skenaX * 10 - obs.x0 * 20, 100, 15);

    QPdfWriter matt(QStringLiteral("/dev/null"));
    matt.setResolution(1200);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    const int radhojd = Malaryta::Radhojd(arial, &matt);
    // The busbar starts at y 200; "OBS!!" is the second line from y 700.
    EXPECT_NEAR(obs.y0 * 20 - (skenaTopp * 10 - 200), 700 + radhojd, 20);
}

// Ctrl+P in the review window is its "Skriv ut".
TEST_F(UtskriftTest, CtrlPIGranskningenSkriverUt)
{
    klicka(m.Granska);
    Utskrift* u = granskning->finns();
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == u; }));
    bool dialogen = false;
    anvandare.svara<QPrintDialog>([&](QPrintDialog& d) {
        dialogen = true;
        d.reject();
    });
    QTest::keyClick(u, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(dialogen);
}

TEST_F(UtskriftTest, AvbrytSkriverIngetOchAndrarInget)
{
    m.Paraledn.setText("0");
    const int fore = antalJobb("PDF") + antalJobb("PDF2");
    anvandare.svara<QPrintDialog>([](QPrintDialog& d) {
        valjSkrivare(d, QStringLiteral("PDF2"));
        d.reject();
    });
    klicka(m.SkrivUt);
    EXPECT_EQ(antalJobb("PDF") + antalJobb("PDF2"), fore);
    EXPECT_EQ(m.Paraledn.text(), "0") << "the report ran after a cancel";
    ASSERT_NE(granskning->finns(), nullptr);
    EXPECT_FALSE(granskning->finns()->isVisible());
    // The printer picked before the cancel is no one's choice: the next print goes where
    // the dialog proposes, the default.
    const int pdf = antalJobb("PDF");
    anvandare.svara<QPrintDialog>([](QPrintDialog& d) { d.accept(); });
    Utmatning ut;
    klicka(m.SkrivUt);
    EXPECT_EQ(ut.vanta().size(), 1u);
    EXPECT_EQ(antalJobb("PDF"), pdf + 1);
}

TEST_F(UtskriftTest, AnnanSkrivareLamnarStandardskrivaren)
{
    const int pdf = antalJobb("PDF"), pdf2 = antalJobb("PDF2");
    EXPECT_FALSE(skrivUt(QStringLiteral("PDF2")).empty());
    EXPECT_EQ(antalJobb("PDF2"), pdf2 + 1);
    EXPECT_EQ(antalJobb("PDF"), pdf);
}

TEST_F(UtskriftTest, GranskningsfonstretsSkrivUtGerSammaSida)
{
    m.Paraledn.setText("3");
    m.InmatnBox.setValtIndex(3);
    const fs::path fran_huvudfonstret = skrivUt();
    ASSERT_FALSE(fran_huvudfonstret.empty());

    klicka(m.Granska);
    Utskrift* u = granskning->finns();
    ASSERT_NE(u, nullptr);
    Utmatning ut;
    anvandare.svara<QPrintDialog>([](QPrintDialog& d) { d.accept(); });
    u->Printa()->trigger();
    const auto filer = ut.vanta();
    ASSERT_EQ(filer.size(), 1u);
    EXPECT_EQ(pdftext(filer[0]), pdftext(fran_huvudfonstret));
}

// Failures after the dialog end the command: no page, no message, and the program goes on.
TEST_F(UtskriftTest, SkrivarenForsvinnerFoeSidan)
{
    const int pdf = antalJobb("PDF");
    anvandare.svara<QPrintDialog>([](QPrintDialog& d) {
        valjSkrivare(d, QStringLiteral("PDF2"));
        taBortKo("PDF2");
        d.accept();
    });
    Utmatning ut;
    klicka(m.SkrivUt);
    laggTillKo("PDF2");
    EXPECT_TRUE(ut.vanta(std::chrono::seconds(5)).empty());
    EXPECT_EQ(antalJobb("PDF"), pdf) << "the page went to another printer";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(skrivUt().empty()) << "printing no longer works";
}

TEST_F(UtskriftTest, SidanKanInteBorjas)
{
    // The page is made in a temporary file first; without a folder for it, it cannot begin.
    const QByteArray tmp = qgetenv("TMPDIR");
    const int pdf = antalJobb("PDF");
    anvandare.svara<QPrintDialog>([](QPrintDialog& d) {
        qputenv("TMPDIR", "/finns/inte");
        d.accept();
    });
    Utmatning ut;
    klicka(m.SkrivUt);
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    EXPECT_TRUE(ut.vanta(std::chrono::seconds(5)).empty());
    EXPECT_EQ(antalJobb("PDF"), pdf);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(skrivUt().empty()) << "printing no longer works";
}

}  // namespace
}  // namespace dim::test
