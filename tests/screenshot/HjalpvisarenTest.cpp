// The help button of the real window with this platform's help viewer: the viewer comes up
// on the help file beside the built program, under the file's Swedish title, and a
// screenshot of the screen is kept for a look.
#include "tests/window/FalskaTjanster.h"
#include "window/NyOverlast.h"
#include "window/qt/Decimaltecken.h"
#include "window/qt/Fonstertjanster.h"
#include "window/qt/NyOverlastFonster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "window/qt/Fonsterlyft.h"

#include <csignal>

namespace dim::test {
namespace {

// Starts programs as the program does, and keeps the id of what it started so that the test
// can close the viewer again.
class MinnesStartare : public Programstartare {
public:
    qint64 pid = 0;
    int starter = 0;
    bool starta(const QString& program, const QStringList& argument, qint64* id) override
    {
        ++starter;
        const bool startad = QProcess::startDetached(program, argument, QString(), &pid);
        if (id) *id = pid;
        return startad;
    }
    bool kor(qint64 id) const override { return Systemstartare().kor(id); }
    int lyft_ = 0;
    void lyft(qint64 id) override
    {
        ++lyft_;
        Lyft_Fonster(id);
    }
    void avsluta(qint64 id) override { ::kill(static_cast<pid_t>(id), SIGTERM); }
    bool oppna(const QUrl&) override { return false; }
};

// The names of the top-level windows on the display, one line each.
QString fonsternamn()
{
    QProcess p;
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    miljo.insert("LC_ALL", "C.UTF-8");  // so that the names come as UTF-8, not as "failure in conversion"
    p.setProcessEnvironment(miljo);
    p.start(QString::fromUtf8(DIM_XWININFO), {"-root", "-children"});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Which of the viewer and this program's window stands higher: xwininfo lists the root's
// windows from the top down.
std::string overst(const QString& lista)
{
    for (const QString& rad : lista.split('\n')) {
        if (rad.contains(QStringLiteral("(\"xchm\"")) && rad.contains(QStringLiteral("Dimensionering")))
            return "viewer";
        if (rad.contains(QStringLiteral("(\"screenshot_tests\"")) && rad.contains(QStringLiteral("Dimensionering")))
            return "main";
    }
    return {};
}

class Hjalpvisaren : public testing::Test {
protected:
    MinnesStartare startare;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
        ASSERT_FALSE(QStandardPaths::findExecutable("xchm").isEmpty()) << "no help viewer installed";
    }
    void TearDown() override
    {
        if (startare.pid > 0) ::kill(static_cast<pid_t>(startare.pid), SIGTERM);
    }
};

TEST_F(Hjalpvisaren, VisarHjalpfilenBredvidProgrammetMedSvenskTitel)
{
    Hjalpfil hjalp(startare, QString::fromUtf8(DIM_PROGRAMKATALOG_BYGGD));
    FalskAvslutare slut;
    NyOverlast m(hjalp, slut, decimaltecken(QLocale()));
    NyOverlastFonster fonster(m);
    m.Form_Load();
    fonster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fonster));

    QWidget* knapp = fonster.findChild<QWidget*>("Command2");
    ASSERT_NE(knapp, nullptr);
    QTest::mouseClick(knapp, Qt::LeftButton);
    ASSERT_GT(startare.pid, 0) << "the help viewer was not started";

    // The title comes from the compiled file, read in its own code page.
    const QRegularExpression visare(QString::fromUtf8(R"("[^"\n]*Dimensionering av lågspänningsledning": \("xchm")"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return visare.match(fonsternamn()).hasMatch(); }, 30000))
        << "no viewer window with the help's title:\n"
        << fonsternamn().toStdString();

    // A second press while that viewer runs starts none, and brings it in front of the main
    // window that the user has put over it.
    const qint64 forsta = startare.pid;
    // The viewer may still raise its own window as it opens: the main window is put over it
    // until it stays there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            fonster.raise();
            fonster.activateWindow();
            QTest::qWait(200);
            return overst(fonsternamn()) == "main";
        },
        15000))
        << fonsternamn().toStdString();
    QTest::mouseClick(knapp, Qt::LeftButton);
    EXPECT_EQ(startare.starter, 1);
    EXPECT_EQ(startare.pid, forsta);
    EXPECT_EQ(startare.lyft_, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return overst(fonsternamn()) == "viewer"; }, 15000))
        << fonsternamn().toStdString();

    fonster.hide();  // without a window manager the main window could stand over the viewer
    QTest::qWait(1000);  // and the viewer draws its page after its window appears
    const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
    ASSERT_TRUE(QDir().mkpath(katalog));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(katalog).filePath("hjalpvisaren.png")));
}

}  // namespace
}  // namespace dim::test
