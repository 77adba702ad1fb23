// The help button's platform layer: the program it starts and the one argument it hands
// over, the web browser when no viewer can be started, and a help that cannot be shown at
// all, which must leave the window as it was.
#include "tests/gui/Fonsterfixtur.h"
#include "window/qt/Fonstertjanster.h"
#include "window/qt/Programstart.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <vector>

namespace dim::test {
namespace {

#ifdef Q_OS_WIN
constexpr const char* Visaren = "hh.exe";
#else
constexpr const char* Visaren = "xchm";
#endif

struct Start {
    QString program;
    QStringList argument;
};

class FalskStartare : public Programstartare {
public:
    bool visareFinns = true;
    bool webblasareFinns = true;
    std::vector<Start> startade;
    std::vector<QUrl> oppnade;

    bool visarenKor = true;
    bool starta(const QString& program, const QStringList& argument, qint64* pid) override
    {
        startade.push_back({program, argument});
        if (pid) *pid = 4711;
        return visareFinns;
    }
    bool kor(qint64 pid) const override { return pid == 4711 && visarenKor; }
    std::vector<qint64> lyfta, avslutade;
    void lyft(qint64 pid) override { lyfta.push_back(pid); }
    void avsluta(qint64 pid) override
    {
        avslutade.push_back(pid);
        visarenKor = false;
    }
    bool oppna(const QUrl& adress) override
    {
        oppnade.push_back(adress);
        return webblasareFinns;
    }
};

// A folder of the program, under a temporary folder, with as much of the help as asked for.
class Programkatalog {
public:
    explicit Programkatalog(const QString& namn, bool chm = true, bool sidor = true)
        : sokvag_(QDir(rot_.path()).filePath(namn))
    {
        QDir().mkpath(sokvag_ + "/hjalp");
        if (chm) skapa("Vektaron.chm");
        if (sidor) skapa("hjalp/index.html");
    }
    QString sokvag() const { return sokvag_; }
    QString fil(const QString& namn) const { return sokvag_ + '/' + namn; }

private:
    void skapa(const QString& namn) const
    {
        QFile f(fil(namn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << namn.toStdString();
    }

    QTemporaryDir rot_;
    QString sokvag_;
};

struct Katalognamn {
    const char* namn;
    const char* katalog;
};

// A folder name reaches the viewer as part of one argument, and the browser as a file URL.
class Hjalpknappen : public testing::TestWithParam<Katalognamn> {
protected:
    FalskStartare startare;
    Programkatalog katalog{QString::fromUtf8(GetParam().katalog)};
    Hjalpfil hjalp{startare, katalog.sokvag()};
};

TEST_P(Hjalpknappen, StartarVisarenMedHjalpfilensAbsolutaSokvagSomEttArgument)
{
    hjalp.Oppna_Hjalp();
    ASSERT_EQ(startare.startade.size(), 1u);
    EXPECT_EQ(startare.startade[0].program, QString::fromLatin1(Visaren));
    const QStringList forvantat{QDir::toNativeSeparators(katalog.fil("Vektaron.chm"))};
    EXPECT_EQ(startare.startade[0].argument, forvantat);
    EXPECT_TRUE(QFileInfo(startare.startade[0].argument.value(0)).isAbsolute());
    EXPECT_TRUE(startare.oppnade.empty()) << "the browser was asked although the viewer started";
}

TEST_P(Hjalpknappen, UtanVisareOppnasStartsidanIWebblasaren)
{
    startare.visareFinns = false;
    hjalp.Oppna_Hjalp();
    EXPECT_EQ(startare.startade.size(), 1u);
    ASSERT_EQ(startare.oppnade.size(), 1u);
    const QUrl& adress = startare.oppnade[0];
    EXPECT_TRUE(adress.isLocalFile()) << adress.toString().toStdString();
    EXPECT_EQ(adress.toLocalFile(), katalog.fil("hjalp/index.html"));
    EXPECT_TRUE(adress.fragment().isEmpty() && adress.query().isEmpty()) << adress.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kataloger, Hjalpknappen,
    testing::Values(Katalognamn{"Enkel", "dimensionering"},
                    Katalognamn{"BlankerCitatSemikolon", "Mina program/\"Vektaron\" 'prov'; rm -rf x"},
                    Katalognamn{"UrlTecken", "kablar #2 100% & ström?"},
                    Katalognamn{"Svenska", "Lågspänning åäö ÅÄÖ"}),
    [](const testing::TestParamInfo<Katalognamn>& i) { return std::string(i.param.namn); });

TEST(Hjalpfil, EnRelativProgramkatalogGerAndaEnAbsolutSokvag)
{
    Programkatalog katalog("prog");
    const QString forut = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(katalog.sokvag()).path()));
    FalskStartare startare;
    Hjalpfil hjalp(startare, "prog");
    hjalp.Oppna_Hjalp();
    QDir::setCurrent(forut);
    ASSERT_EQ(startare.startade.size(), 1u);
    EXPECT_EQ(startare.startade[0].argument,
              QStringList{QDir::toNativeSeparators(QFileInfo(katalog.fil("Vektaron.chm")).absoluteFilePath())});
}

// The viewer that the button started is still on the screen: a second press starts none.
// Once it has been closed, the next press starts one again.
TEST(Hjalpfil, EnAndraTryckningStartarIngenAndraVisare)
{
    Programkatalog katalog("prog");
    FalskStartare startare;
    Hjalpfil hjalp(startare, katalog.sokvag());
    hjalp.Oppna_Hjalp();
    hjalp.Oppna_Hjalp();
    EXPECT_EQ(startare.startade.size(), 1u);
    startare.visarenKor = false;
    hjalp.Oppna_Hjalp();
    EXPECT_EQ(startare.startade.size(), 2u);
    EXPECT_TRUE(startare.oppnade.empty());
}

struct Sidfall {
    const char* namn;
    Hjalpsida sida;
    QStringList flaggor;  // before the file's path
    const char* webbsida;
    const char* ankare = "";  // the section the browser goes to
};

// A window's page opens in the viewer by the context number that the help project gives it,
// and in the browser as its own page.
class Hjalpsidor : public testing::TestWithParam<Sidfall> {};

TEST_P(Hjalpsidor, VisarenOchWebblasarenOppnarFonstretsSida)
{
    Programkatalog katalog("prog");
    {
        QFile f(katalog.fil(QString::fromUtf8(GetParam().webbsida)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FalskStartare startare;
    Hjalpfil hjalp(startare, katalog.sokvag());
    hjalp.Oppna_Hjalpsida(GetParam().sida);
    ASSERT_EQ(startare.startade.size(), 1u);
    EXPECT_EQ(startare.startade[0].argument, QStringList(GetParam().flaggor)
                                                 << QDir::toNativeSeparators(katalog.fil("Vektaron.chm")));

    FalskStartare utanVisare;
    utanVisare.visareFinns = false;
    Hjalpfil webb(utanVisare, katalog.sokvag());
    webb.Oppna_Hjalpsida(GetParam().sida);
    ASSERT_EQ(utanVisare.oppnade.size(), 1u);
    EXPECT_EQ(utanVisare.oppnade[0].toLocalFile(), katalog.fil(QString::fromUtf8(GetParam().webbsida)));
    EXPECT_EQ(utanVisare.oppnade[0].fragment(), QString::fromLatin1(GetParam().ankare));
}

INSTANTIATE_TEST_SUITE_P(
    Sidor, Hjalpsidor,
    testing::Values(
        Sidfall{"Start", Hjalpsida::Start, {}, "hjalp/index.html"},
        Sidfall{"Villkor", Hjalpsida::Villkor, {"-c", "1010"}, "hjalp/villkor.html"},
        Sidfall{"Kabellista", Hjalpsida::Kabellista, {"-c", "1020"}, "hjalp/kabellista.html"},
        Sidfall{"Granskning", Hjalpsida::Granskning, {"-c", "1030"}, "hjalp/granskning.html", "granska"},
        Sidfall{"Natet", Hjalpsida::Natet, {"-c", "1040"}, "hjalp/natet.html"},
        // The fields of the main window: the viewer at the page, the browser at the section.
        Sidfall{"Kabeltyp", Hjalpsida::Kabeltyp, {"-c", "1050"}, "hjalp/kabel.html", "kabeltyp"},
        Sidfall{"Skyddstyp", Hjalpsida::Skyddstyp, {"-c", "1060"}, "hjalp/skydd.html", "typer"},
        Sidfall{"Ranna", Hjalpsida::Ranna, {"-c", "1070"}, "hjalp/luft.html", "ranna"},
        Sidfall{"Mark_Ror", Hjalpsida::Mark_Ror, {"-c", "1080"}, "hjalp/mark.html", "ror"},
        Sidfall{"Kabelarea", Hjalpsida::Kabelarea, {"-c", "1090"}, "hjalp/flikar.html", "kabelarea"},
        Sidfall{"Reduktionsfaktor", Hjalpsida::Reduktionsfaktor, {"-c", "1110"}, "hjalp/reduktionsfaktor.html"}),
    [](const testing::TestParamInfo<Sidfall>& i) { return std::string(i.param.namn); });

// The context numbers are those the help project maps to the pages, and every section's
// anchor stands on its page.
TEST(Hjalpfil, KontextnumrenFinnsIHjalpprojektet)
{
    QFile projekt(QStringLiteral(DIM_KALLKATALOG "/help/Vektaron.hhp"));
    ASSERT_TRUE(projekt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(projekt.readAll());
    for (int i = static_cast<int>(Hjalpsida::Villkor); i <= static_cast<int>(Hjalpsida::Mark_Ror); ++i) {
        const auto sida = static_cast<Hjalpsida>(i);
        const Hjalpstalle stalle = Hjalpstalle_For(sida);
        QFile sidan(QStringLiteral(DIM_KALLKATALOG "/help/") + QString::fromLatin1(stalle.fil));
        ASSERT_TRUE(sidan.open(QIODevice::ReadOnly)) << stalle.fil;
        if (*stalle.ankare) {
            EXPECT_TRUE(sidan.readAll().contains(QByteArray("id=\"") + stalle.ankare + '"'))
                << stalle.fil << "#" << stalle.ankare;
        }
        const QString fil = QString::fromLatin1(Hjalpfil::Sidfil(sida));
        const QRegularExpression alias(QStringLiteral("^(\\w+)=%1$").arg(QRegularExpression::escape(fil)),
                                       QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = alias.match(text);
        ASSERT_TRUE(m.hasMatch()) << fil.toStdString() << " has no alias";
        EXPECT_TRUE(
            text.contains(QStringLiteral("#define %1 %2").arg(m.captured(1)).arg(Hjalpfil::Kontextnummer(sida))))
            << fil.toStdString();
    }
}

// While the viewer runs: asked again for its page (or by the Hjälp button) it comes to the
// front; asked for another page, it is ended and started at that page.
TEST(Hjalpfil, EnOppenVisareLyftsEllerStartasOmPaNySida)
{
    Programkatalog katalog("prog");
    FalskStartare startare;
    Hjalpfil hjalp(startare, katalog.sokvag());
    hjalp.Oppna_Hjalpsida(Hjalpsida::Villkor);
    hjalp.Oppna_Hjalpsida(Hjalpsida::Villkor);
    hjalp.Oppna_Hjalp();
    EXPECT_EQ(startare.startade.size(), 1u);
    EXPECT_EQ(startare.lyfta, (std::vector<qint64>{4711, 4711}));
    EXPECT_TRUE(startare.avslutade.empty());
    hjalp.Oppna_Hjalpsida(Hjalpsida::Kabellista);
    EXPECT_EQ(startare.avslutade, std::vector<qint64>{4711});
    ASSERT_EQ(startare.startade.size(), 2u);
    EXPECT_EQ(startare.startade[1].argument.mid(0, 2), (QStringList{"-c", "1020"}));
}

TEST(Hjalpfil, UtanHjalpfilStartasIngenVisareUtanStartsidanOppnas)
{
    Programkatalog katalog("prog", false, true);
    FalskStartare startare;
    Hjalpfil(startare, katalog.sokvag()).Oppna_Hjalp();
    EXPECT_TRUE(startare.startade.empty());
    ASSERT_EQ(startare.oppnade.size(), 1u);
    EXPECT_EQ(startare.oppnade[0].toLocalFile(), katalog.fil("hjalp/index.html"));
}

struct Saknas {
    const char* namn;
    bool chm, sidor, visare;
};

class IngenHjalp : public testing::TestWithParam<Saknas> {};

TEST_P(IngenHjalp, GerIngetAnropAvWebblasarenMenEttMeddelandeOmPlatsen)
{
    Programkatalog katalog("prog", GetParam().chm, GetParam().sidor);
    FalskStartare startare;
    startare.visareFinns = GetParam().visare;
    Hjalpfil hjalp(startare, katalog.sokvag());
    QStringList meddelanden;
    hjalp.meddela = [&](const QString& t) { meddelanden << t; };
    hjalp.Oppna_Hjalp();
    EXPECT_TRUE(startare.oppnade.empty());
    ASSERT_EQ(meddelanden.size(), 1);
    EXPECT_TRUE(meddelanden[0].contains(QDir::toNativeSeparators(katalog.fil("Vektaron.chm"))))
        << meddelanden[0].toStdString();
    EXPECT_TRUE(meddelanden[0].contains(QDir::toNativeSeparators(katalog.fil("hjalp/index.html"))));
    if (!GetParam().chm) {
        EXPECT_TRUE(startare.startade.empty()) << "a viewer was started without a help file";
    }
}

INSTANTIATE_TEST_SUITE_P(Fall, IngenHjalp,
                         testing::Values(Saknas{"VisareOchSidor", true, false, false},
                                         Saknas{"FilOchSidor", false, false, true},
                                         Saknas{"Allt", false, false, false}),
                         [](const testing::TestParamInfo<Saknas>& i) { return std::string(i.param.namn); });

QSet<QWidget*> allaFonster()
{
    const QWidgetList alla = QApplication::topLevelWidgets();
    return {alla.begin(), alla.end()};
}

// The real window over a help that cannot be shown in any way: the button says where the
// help lies in a message that blocks nothing, and the window goes on calculating.
TEST(Hjalpknapp, SomIngetKanVisaSagerVarHjalpenFinnsOchLamnarFonstretAnvandbart)
{
    Programkatalog katalog("prog", false, false);
    FalskStartare startare;
    startare.visareFinns = startare.webblasareFinns = false;
    Hjalpfil hjalp(startare, katalog.sokvag());
    FalskAvslutare slut;
    NyOverlast m(hjalp, slut, decimaltecken(QLocale()));
    NyOverlastFonster fonster(m);
    m.Form_Load();
    fonster.show();
    fonster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fonster));
    const QSet<QWidget*> fonsterForut = allaFonster();

    auto* knapp = fonster.findChild<QWidget*>("Command2");
    ASSERT_NE(knapp, nullptr);
    QTest::mouseClick(knapp, Qt::LeftButton);
    QTest::qWait(50);

    auto* meddelande = fonster.findChild<QMessageBox*>(QStringLiteral("HjalpSaknas"));
    ASSERT_NE(meddelande, nullptr) << "nothing was said";
    EXPECT_TRUE(meddelande->isVisible());
    EXPECT_TRUE(meddelande->text().startsWith(QString::fromUtf8("Hjälpen kunde inte visas")));
    EXPECT_TRUE(meddelande->text().contains(QDir::toNativeSeparators(katalog.fil("Vektaron.chm"))));
    QPointer<QMessageBox> kvar(meddelande);
    meddelande->button(QMessageBox::Close)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return kvar.isNull(); }));
    EXPECT_EQ(allaFonster(), fonsterForut) << "the message left a window behind";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(fonster.isVisible());

    auto* area = fonster.findChild<QLineEdit*>("InmatnText");
    ASSERT_NE(area, nullptr);
    area->setFocus();
    area->selectAll();
    QTest::keyClicks(area, "35");
    EXPECT_EQ(m.Stromv.text(), "126");  // 12.9 * 35^0.64 on the start-up ladder
    EXPECT_EQ(fonster.findChild<QLineEdit*>("Stromv")->text(), "126");
}

// What the real launcher does with an argument: it reaches the program whole, with no shell
// between to split it or run what follows a semicolon.
TEST(Systemstartare, GerProgrammetArgumentetOdelat)
{
    const QString touch = QStandardPaths::findExecutable("touch");
    if (touch.isEmpty()) GTEST_SKIP() << "no touch program";
    QTemporaryDir rot;
    const QString namn = "a b \"c\" 'd'; touch e & f $(g) #h";
    const QString fil = QDir(rot.path()).filePath(namn);
    Systemstartare startare;
    ASSERT_TRUE(startare.starta(touch, {fil}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(fil); }, 10000));
    QTest::qWait(200);  // anything a shell would have made besides has had its time
    EXPECT_EQ(QDir(rot.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{namn});
}

// The started program's id tells whether it still runs, as long as it does.
TEST(Systemstartare, VetOmDetStartadeProgrammetKorFortfarande)
{
    const QString sleep = QStandardPaths::findExecutable("sleep");
    if (sleep.isEmpty()) GTEST_SKIP() << "no sleep program";
    Systemstartare startare;
    qint64 pid = 0;
    ASSERT_TRUE(startare.starta(sleep, {"30"}, &pid));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(startare.kor(pid));
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !startare.kor(pid); }, 10000));
}

TEST(Systemstartare, SvararNejForEttProgramSomInteFinns)
{
    Systemstartare startare;
    EXPECT_FALSE(startare.starta("dimensionering-saknat-program", {"x"}));
}

class Webblasare : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> oppnade;

public slots:
    void oppna(const QUrl& url) { oppnade.push_back(url); }
};

// With the real launcher and no viewer on the search path, the desktop's handler of file
// addresses gets the start page.
class UtanVisarePaSokvagen : public testing::Test {
protected:
    QTemporaryDir tom;
    QByteArray sokvagForut = qgetenv("PATH");
    Webblasare webblasare;
    Systemstartare startare;

    void SetUp() override
    {
        qputenv("PATH", QFile::encodeName(tom.path()));
        QDesktopServices::setUrlHandler("file", &webblasare, "oppna");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        qputenv("PATH", sokvagForut);
    }
};

TEST_F(UtanVisarePaSokvagen, OppnasStartsidanIWebblasaren)
{
    Programkatalog katalog("mina program; 'x'");
    Hjalpfil(startare, katalog.sokvag()).Oppna_Hjalp();
    ASSERT_EQ(webblasare.oppnade.size(), 1u);
    EXPECT_EQ(webblasare.oppnade[0].toLocalFile(), katalog.fil("hjalp/index.html"));
}

TEST_F(UtanVisarePaSokvagen, OchUtanSidorSagsVarHjalpenFinns)
{
    Programkatalog katalog("prog", true, false);
    Hjalpfil hjalp(startare, katalog.sokvag());
    QStringList meddelanden;
    hjalp.meddela = [&](const QString& t) { meddelanden << t; };
    hjalp.Oppna_Hjalp();
    EXPECT_TRUE(webblasare.oppnade.empty());
    ASSERT_EQ(meddelanden.size(), 1);
    EXPECT_TRUE(meddelanden[0].contains(QDir::toNativeSeparators(katalog.fil("Vektaron.chm"))));
}

}  // namespace
}  // namespace dim::test

#include "HjalpTest.moc"
