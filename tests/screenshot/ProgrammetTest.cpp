// The built program as the user starts it from the build folder: its window's title, and
// the icon that the window manager and the task bar show for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace dim::test {
namespace {

QString kor(const QString& program, const QStringList& argument)
{
    QProcess p;
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    miljo.insert("LC_ALL", "C.UTF-8");  // the window names as UTF-8
    p.setProcessEnvironment(miljo);
    p.start(program, argument);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Programmet : public testing::Test {
protected:
    QProcess program;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(5000)) program.kill();
        }
    }
};

TEST_F(Programmet, FonstretHarTitelnUtanBlankOchIkonen)
{
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    miljo.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(miljo);
    program.start(QString::fromUtf8(DIM_PROGRAMKATALOG_BYGGD "/dimensionering"), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The whole title in its quotes: a blank before the closing quote would show.
    const QRegularExpression titel(
        QString::fromUtf8(R"((0x[0-9a-f]+) "Dimensionering av lågspänningsledning": \("dimensionering")"));
    QRegularExpressionMatch traff;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return (traff = titel.match(kor(QString::fromUtf8(DIM_XWININFO), {"-root", "-children"}))).hasMatch();
        },
        20000))
        << kor(QString::fromUtf8(DIM_XWININFO), {"-root", "-children"}).toStdString();
    if (!traff.hasMatch()) return;

    const QString ikon = kor(QString::fromUtf8(DIM_XPROP), {"-id", traff.captured(1), "_NET_WM_ICON"});
    EXPECT_TRUE(ikon.startsWith(QStringLiteral("_NET_WM_ICON(CARDINAL) = "))) << ikon.left(200).toStdString();
}

// "dimensionering FIL.csv", as "Öppna med" starts it: the window opens with the list, its
// title naming the file. The settings the program keeps go to a folder of the test's own.
TEST_F(Programmet, OppnarListanSomDenFarPaKommandoraden)
{
    QTemporaryDir hem;
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    miljo.insert("QT_QPA_PLATFORM", "xcb");
    miljo.insert("HOME", hem.path());
    miljo.insert("XDG_CONFIG_HOME", hem.path());
    program.setProcessEnvironment(miljo);
    program.start(QString::fromUtf8(DIM_PROGRAMKATALOG_BYGGD "/dimensionering"),
                  {QStringLiteral(DIM_KALLKATALOG "/examples/kabellista.csv")});
    ASSERT_TRUE(program.waitForStarted(10000));

    const QString titel = QString::fromUtf8("\"kabellista.csv – Dimensionering av lågspänningsledning\"");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return kor(QString::fromUtf8(DIM_XWININFO), {"-root", "-children"}).contains(titel);
        },
        20000))
        << kor(QString::fromUtf8(DIM_XWININFO), {"-root", "-children"}).toStdString();
}

// A device or a pipe given on the command line, as "Öppna med" may pass one: the window
// opens with the message naming it, instead of crashing or hanging on the reading.
TEST_F(Programmet, VisarFeletForEnFilSomInteArVanlig)
{
    QTemporaryDir hem;
    const QString ror = QDir(hem.path()).filePath(QStringLiteral("ror.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ror).constData(), 0600), 0);
    for (const QString& fil : {QStringLiteral("/dev/zero"), ror}) {
        QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
        miljo.insert("QT_QPA_PLATFORM", "xcb");
        miljo.insert("HOME", hem.path());
        miljo.insert("XDG_CONFIG_HOME", hem.path());
        program.setProcessEnvironment(miljo);
        program.start(QString::fromUtf8(DIM_PROGRAMKATALOG_BYGGD "/dimensionering"), {fil});
        ASSERT_TRUE(program.waitForStarted(10000));
        const auto fonster = [] { return kor(QString::fromUtf8(DIM_XWININFO), {"-root", "-children"}); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return fonster().contains(QString::fromUtf8("\"Öppna\"")); }, 20000))
            << fil.toStdString() << "\n"
            << fonster().toStdString();
        EXPECT_TRUE(fonster().contains(QString::fromUtf8("\"Dimensionering av lågspänningsledning\"")));
        EXPECT_EQ(program.state(), QProcess::Running) << fil.toStdString();
        program.kill();
        program.waitForFinished(5000);
    }
}

}  // namespace
}  // namespace dim::test
