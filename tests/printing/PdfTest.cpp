// "Spara som PDF…": the printout's page in a file the user names, the folder remembered,
// and a file that cannot be written told to the user, with nothing half written left.
#include "tests/printing/Utskriftsfixtur.h"

#include "report/Sidfot.h"
#include "report/qt/PdfFil.h"
#include "window/qt/QtOversattning.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include "report/qt/Sida.h"

#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

#include <csignal>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace dim::test {
namespace {

namespace fs = std::filesystem;

class PdfTest : public UtskriftTest {
protected:
    QTemporaryDir mapp;
    QTemporaryDir hem;
    QByteArray riktigtHem;

    void SetUp() override
    {
        // The user's documents folder lies in a home of the test's own.
        riktigtHem = qgetenv("HOME");
        qputenv("HOME", hem.path().toLocal8Bit());
        QDir(hem.path()).mkdir(QStringLiteral("Documents"));
        UtskriftTest::SetUp();
    }
    void TearDown() override
    {
        UtskriftTest::TearDown();
        qputenv("HOME", riktigtHem);
    }

    QString fil(const char* namn) const { return QDir(mapp.path()).filePath(QString::fromUtf8(namn)); }

    // The answer to the file dialog: this file.
    void namnge(const QString& sokvag)
    {
        anvandare.svara<QFileDialog>([sokvag](QFileDialog& d) {
            // The user types the whole path into the name field.
            auto* namn = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(namn, nullptr);
            namn->setText(sokvag);
            // As the dialog's own button does; QFileDialog hides its override of accept.
            static_cast<QDialog&>(d).accept();
        });
    }

    // "Spara som PDF…" in the review window; the answers to its dialogs are given before.
    void sparaPdf()
    {
        klicka(m.Granska);
        ASSERT_NE(granskning->finns(), nullptr);
        granskning->finns()->SparaPdf()->trigger();
    }

    void sparaSom(const QString& sokvag)
    {
        namnge(sokvag);
        sparaPdf();
    }

    static std::vector<std::string> filerI(const QString& katalog)
    {
        std::vector<std::string> ut;
        for (const auto& e : fs::directory_iterator(katalog.toStdString())) ut.push_back(e.path().filename().string());
        return ut;
    }
};

TEST_F(PdfTest, SammaSidaSomUtskriften)
{
    fallIMark();
    const fs::path utskrift = skrivUt();
    ASSERT_FALSE(utskrift.empty());

    anvandare.svara<QFileDialog>([](QFileDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("SparaPdfDialog"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
        // A name from the case, in the documents folder the first time.
        ASSERT_EQ(d.selectedFiles().size(), 1);
        const QString dokument = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        EXPECT_EQ(dokument, QDir(QDir::homePath()).filePath(QStringLiteral("Documents")));
        EXPECT_EQ(d.selectedFiles().constFirst(), QDir(dokument).filePath(QStringLiteral("Kabel 95 mm2 Cu PVC.pdf")));
    });
    sparaSom(fil("rapport.pdf"));
    ASSERT_TRUE(QFileInfo::exists(fil("rapport.pdf")));
    EXPECT_EQ(pdftext(fil("rapport.pdf").toStdString()), pdftext(utskrift));
    // Where the page stands on the paper, too, within a point of what the font boxes of the
    // two ways through differ by.
    const Ordruta sparad = ordruta(fil("rapport.pdf").toStdString(), "OBS!!"), utskriven = ordruta(utskrift, "OBS!!");
    EXPECT_NEAR(sparad.x0, utskriven.x0, 1.0);
    EXPECT_NEAR(sparad.y0, utskriven.y0, 1.0);
    const std::string typsnitt = pdftypsnitt(fil("rapport.pdf").toStdString());
    EXPECT_NE(typsnitt.find("LiberationSans"), std::string::npos) << typsnitt;
}

// The review follows the main window, so the PDF saved from it is the case it shows.
TEST_F(PdfTest, SparadPdfArDetGranskningenVisar)
{
    klicka(m.Granska);
    Utskrift* u = granskning->finns();
    ASSERT_NE(u, nullptr);
    auto* area = hitta<QLineEdit>(m.InmatnText);
    area->selectAll();
    QTest::keyClicks(area, "95");
    std::vector<std::string> visade;
    for (const std::string& r : u->yta()->inspelning().rader())
        if (std::string f = forenklad(r); !f.empty()) visade.push_back(f);
    ASSERT_NE(std::find(visade.begin(), visade.end(), "Enkel kabel 95/ 50 mm² Cu/Cu PVC"), visade.end());

    QString foreslagen;
    anvandare.svara<QFileDialog>([&](QFileDialog& d) {
        foreslagen = QFileInfo(d.selectedFiles().value(0)).fileName();
        d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fil("visad.pdf"));
        static_cast<QDialog&>(d).accept();
    });
    u->SparaPdf()->trigger();
    EXPECT_EQ(foreslagen, QStringLiteral("Kabel 95 mm2 Cu PVC.pdf"));
    const std::vector<std::string> sparade = textrader(pdftext(fil("visad.pdf").toStdString()));
    const auto franObs = [](const std::vector<std::string>& r) {
        return std::vector<std::string>(std::find(r.begin(), r.end(), "OBS!!"), r.end());
    };
    ASSERT_FALSE(franObs(sparade).empty());
    // The page carries the footer below what the review shows.
    visade.push_back(forenklad(Sidfotstext(Dagens_Datum())));
    EXPECT_EQ(franObs(sparade), franObs(visade));
}

// With a length the page carries the other conditions after the installation sentence, as the
// review shows them: the start-up case at 50 m from 1000 A, worked by hand in the report's tests.
TEST_F(PdfTest, SidanHarOvrigaVillkor)
{
    m.Langd.setText("50");
    m.Ik1.setText("1000");
    ASSERT_TRUE(Spara_Pdf(m, fil("villkor.pdf")));
    const std::vector<std::string> sidan = textrader(pdftext(fil("villkor.pdf").toStdString()));
    const auto rubrik = std::find(sidan.begin(), sidan.end(), "ÖVRIGA VILLKOR");
    ASSERT_NE(rubrik, sidan.end());
    const std::vector<std::string> avsnitt(rubrik, sidan.end());
    for (const char* rad :
         {"Utlösningsvillkoret: Uppfyllt", "Kortslutningsvillkoret: Uppfyllt", "Spänningsfallsvillkoret: Uppfyllt",
          "Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 120 m"})
        EXPECT_NE(std::find(avsnitt.begin(), avsnitt.end(), forenklad(rad)), avsnitt.end()) << rad;
    EXPECT_NE(std::find(sidan.begin(), rubrik, forenklad("Kabel förlagd på 1 stege eller trådgaller")), rubrik)
        << "the section follows the installation sentence";
}

TEST_F(PdfTest, MappenKommerIhagTillNastaGang)
{
    sparaSom(fil("forsta.pdf"));
    ASSERT_TRUE(QFileInfo::exists(fil("forsta.pdf")));
    QString foreslagen;
    anvandare.svara<QFileDialog>([&](QFileDialog& d) {
        foreslagen = d.selectedFiles().value(0);
        d.reject();
    });
    sparaPdf();
    EXPECT_EQ(foreslagen, fil("Kabel 25 mm2 Cu PVC.pdf"));
    EXPECT_EQ(filerI(mapp.path()), std::vector<std::string>{"forsta.pdf"}) << "a cancel wrote something";
}

TEST_F(PdfTest, UtanDokumentmappForeslasHemmet)
{
    QDir(hem.path()).rmdir(QStringLiteral("Documents"));
    QString foreslagen;
    anvandare.svara<QFileDialog>([&](QFileDialog& d) {
        foreslagen = d.selectedFiles().value(0);
        d.reject();
    });
    sparaPdf();
    EXPECT_EQ(foreslagen, QDir(hem.path()).filePath(QStringLiteral("Kabel 25 mm2 Cu PVC.pdf")));
}

// The message names the file, and nothing is left of it.
void forvantaFelmeddelande(Dialogsvar& anvandare, const QString& sokvag, bool& visat)
{
    anvandare.svara<QMessageBox>([&visat, sokvag](QMessageBox& m) {
        visat = m.objectName() == QStringLiteral("SparaPdfFel");
        EXPECT_TRUE(m.text().contains(QDir::toNativeSeparators(sokvag))) << m.text().toStdString();
        EXPECT_TRUE(m.text().startsWith(QString::fromUtf8("Det gick inte att spara filen"))) << m.text().toStdString();
        m.accept();
    });
}

TEST_F(PdfTest, SkrivskyddadMappGerMeddelandeOchIngenFil)
{
    // A superuser writes through any permission bits; sysfs takes no new files from anyone.
    QString katalog = QStringLiteral("/sys");
    if (geteuid() != 0) {
        katalog = fil("skyddad");
        ASSERT_TRUE(QDir().mkdir(katalog));
        ASSERT_TRUE(QFile::setPermissions(katalog, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString sokvag = QDir(katalog).filePath(QStringLiteral("rapport.pdf"));
    bool visat = false;
    namnge(sokvag);
    forvantaFelmeddelande(anvandare, sokvag, visat);
    sparaPdf();
    EXPECT_TRUE(visat);
    EXPECT_FALSE(QFileInfo::exists(sokvag));
    EXPECT_NE(Pdfmapp(), katalog) << "a folder that failed is proposed again";
}

// A full disk, as a limit on the size of the files this process writes: the old file stays
// as it was, and no half-written one is left beside it.
TEST_F(PdfTest, FullDiskLamnarGamlaFilenHel)
{
    const QString sokvag = fil("rapport.pdf");
    {
        std::ofstream gammal(sokvag.toStdString());
        gammal << "den gamla rapporten";
    }
    bool visat = false;
    namnge(sokvag);
    anvandare.svara<QMessageBox>([](QMessageBox& fraga) {
        // The file dialog asks before it replaces a file.
        fraga.button(QMessageBox::Yes) ? fraga.button(QMessageBox::Yes)->click() : fraga.accept();
    });
    forvantaFelmeddelande(anvandare, sokvag, visat);

    rlimit fore{};
    getrlimit(RLIMIT_FSIZE, &fore);
    const auto forraSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit liten = fore;
    liten.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &liten), 0);
    sparaPdf();
    setrlimit(RLIMIT_FSIZE, &fore);
    std::signal(SIGXFSZ, forraSignal);

    EXPECT_TRUE(visat);
    std::ifstream las(sokvag.toStdString());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(las), {}), "den gamla rapporten");
    EXPECT_EQ(filerI(mapp.path()), std::vector<std::string>{"rapport.pdf"});
}

// The texts of the print dialog (its options shown), its printer properties and the file
// dialog, as a Swedish user sees them: none holds an English word. What the printer's driver
// names (its model, its own options and paper sizes) is the driver's, not the program's.
QStringList dialogtexter(const QWidget* dialog)
{
    static const QStringList Fran_Drivrutinen = {
        "cupsPropertiesPage", "type",       "pageSizeCombo", "paperSourceCombo", "startBannerPageCombo",
        "endBannerPageCombo", "lookInCombo"};
    const auto franDrivrutinen = [&](const QObject* w) {
        for (const QObject* o = w; o && o != dialog; o = o->parent())
            if (Fran_Drivrutinen.contains(o->objectName())) return true;
        return false;
    };
    QStringList ut{dialog->windowTitle()};
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        if (franDrivrutinen(w)) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) ut << l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) ut << b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) ut << g->title();
        if (auto* f = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < f->count(); ++i) ut << f->tabText(i);
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) ut << c->itemText(i);
        if (auto* h = qobject_cast<const QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i) ut << h->model()->headerData(i, h->orientation()).toString();
        // The lists' items: the file dialog's side panel and every column of its files.
        if (auto* v = qobject_cast<const QAbstractItemView*>(w);
            v && v->model() && !qobject_cast<const QHeaderView*>(w))
            for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r)
                for (int k = 0; k < v->model()->columnCount(v->rootIndex()); ++k)
                    ut << v->model()->index(r, k, v->rootIndex()).data().toString();
        ut << w->toolTip() << w->accessibleDescription() << w->whatsThis();
    }
    return ut;
}

std::vector<std::string> engelska(const QStringList& texter)
{
    static const QStringList Ord = {
        "Look",     "Cancel",      "Name",        "Properties",  "Print",     "Options",  "File",      "Preview",
        "Reverse",  "Margins",     "Paper",       "Orientation", "Copies",    "Pages",    "Page",      "Location",
        "Type",     "Width",       "Height",      "Color",       "Grayscale", "Advanced", "Output",    "Settings",
        "Job",      "End",         "Current",     "Long",        "Short",     "Off",      "Billing",   "Scheduled",
        "Priority", "conflicts",   "Immediately", "Hold",        "Even",      "Odd",      "All",       "margin",
        "Inches",   "Millimeters", "Points",      "Specify",     "Save",      "Files",    "Directory", "Detail",
        "View",     "Back",        "Computer",    "Folder",      "Create",    "New"};
    std::vector<std::string> ut;
    for (QString t : texter) {
        t.remove(QLatin1Char('&'));
        for (const QString& ord : t.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
            if (Ord.contains(ord)) ut.push_back(ord.toStdString() + " in \"" + t.toStdString() + "\"");
    }
    return ut;
}

// With the program's translations, as it loads them for a Swedish user, Qt's own and its
// catalogue for the texts that Qt's leaves in English.
TEST_F(PdfTest, DialogernaUtanEngelskaOrd)
{
    ASSERT_TRUE(laddaQtsOversattning(*QCoreApplication::instance(), QLocale(QLocale::Swedish, QLocale::Sweden)));
    QStringList utskrift, egenskaper, spara;
    anvandare.svara<QPrintDialog>([&](QPrintDialog& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral(">>"))) b->click();
        utskrift = dialogtexter(&d);
        if (auto* knapp = d.findChild<QAbstractButton*>(QStringLiteral("properties"))) {
            QTimer::singleShot(300, [&] {
                if (auto* e = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    egenskaper = dialogtexter(e);
                    e->reject();
                }
            });
            knapp->click();
        }
        d.reject();
    });
    // The home is a fresh one; the folder the dialog opens in holds a folder of its own, so
    // that its type shows in the list of files.
    ASSERT_TRUE(QDir(hem.path()).mkpath(QStringLiteral("Documents/Ritningar")));
    anvandare.svara<QFileDialog>([&](QFileDialog& d) {
        d.setViewMode(QFileDialog::Detail);
        auto* filer = d.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        auto* sidopanel = d.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        EXPECT_TRUE(filer && sidopanel);
        if (filer) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return filer->model()->rowCount(filer->rootIndex()) > 0; }, 5000))
                << "the folder's files did not come";
        }
        spara = dialogtexter(&d);
        if (filer) {
            const QModelIndex mapp = filer->model()->index(0, 2, filer->rootIndex());
            EXPECT_EQ(mapp.data().toString().toStdString(), "Mapp") << "the type of the folder Ritningar";
        }
        if (sidopanel) {
            EXPECT_TRUE(spara.contains(QStringLiteral("Dator"))) << spara.join(", ").toStdString();
        }
        d.reject();
    });
    klicka(m.SkrivUt);
    sparaPdf();
    EXPECT_TRUE(utskrift.contains(QStringLiteral("Skriv till fil (PDF)"))) << utskrift.join(", ").toStdString();
    ASSERT_FALSE(egenskaper.isEmpty()) << "the printer properties did not open";
    ASSERT_FALSE(spara.isEmpty());
    EXPECT_EQ(engelska(utskrift), std::vector<std::string>{});
    EXPECT_EQ(engelska(egenskaper), std::vector<std::string>{});
    EXPECT_EQ(engelska(spara), std::vector<std::string>{});
}

}  // namespace
}  // namespace dim::test
