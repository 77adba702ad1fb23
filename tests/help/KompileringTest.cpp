// The compiled help as the build leaves it beside the program and as the install lays it
// out, read back with two readers: the compiler's own lister and the library that the
// help viewer reads with.
#include "tests/help/Hjalpfiler.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace dim::test {
namespace {

TEST(Hjalpfilen, LiggerBredvidProgrammetOchSidornaIHjalp)
{
    EXPECT_TRUE(QFileInfo(programkatalog() + "/dimensionering").isExecutable());
    EXPECT_GT(QFileInfo(byggdHjalpfil()).size(), 0);
    for (const QString& fil : webbfiler())
        EXPECT_EQ(lasFil(programkatalog() + "/hjalp/" + fil), lasFil(kallkatalog() + '/' + fil)) << fil.toStdString();
}

TEST(Hjalpfilen, ListarVarjeSida)
{
    const Utfall lista = kor(QString::fromUtf8(DIM_CHMLS), {"--no-page", "--name-only", "list", byggdHjalpfil()});
    ASSERT_EQ(lista.status, 0) << lista.utdata.toStdString();
    QSet<QString> namn;
    for (const QByteArray& rad : lista.utdata.split('\n')) namn.insert(QString::fromUtf8(rad.trimmed()));
    const QStringList filer = webbfiler() << "Vektaron.hhc" << "Vektaron.hhk";
    for (const QString& fil : filer)
        EXPECT_TRUE(namn.contains('/' + fil)) << fil.toStdString() << " is missing from the list:\n"
                                              << lista.utdata.toStdString();
}

class Utpackad : public testing::Test {
protected:
    static inline QTemporaryDir* katalog = nullptr;

    static void SetUpTestSuite()
    {
        katalog = new QTemporaryDir;
        const Utfall u = kor(QString::fromUtf8(DIM_EXTRACT_CHMLIB), {byggdHjalpfil(), katalog->path()});
        ASSERT_EQ(u.status, 0) << u.utdata.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete katalog;
        katalog = nullptr;
    }
    static QByteArray fil(const QString& namn) { return lasFil(katalog->path() + '/' + namn); }
};

TEST_F(Utpackad, SidornaLasesTillbakaOforandrade)
{
    for (const QString& sida : webbfiler())
        EXPECT_EQ(fil(sida), lasFil(kallkatalog() + '/' + sida)) << sida.toStdString();
}

TEST_F(Utpackad, SvenskaTeckenLasesSomUtf8)
{
    const QString start = QString::fromUtf8(fil("index.html"));
    EXPECT_TRUE(start.contains(QString::fromUtf8("Dimensionering av lågspänningsledning")));
    EXPECT_TRUE(start.contains(QString::fromUtf8("25 mm²")));
    const QString luft = QString::fromUtf8(fil("luft.html"));
    EXPECT_TRUE(luft.contains(QString::fromUtf8("Förläggning i luft")));
    EXPECT_TRUE(luft.contains(QString::fromUtf8("26–30 °C")));
}

// The contents and the index reach the viewer in Windows-1252; read so, their names are the
// pages' own titles and words.
TEST_F(Utpackad, InnehalletArIWindows1252)
{
    const QString innehall = QString::fromLatin1(fil("Vektaron.hhc"));
    EXPECT_TRUE(innehall.contains(QString::fromUtf8("value=\"Förläggning i mark\"")));
    EXPECT_FALSE(innehall.contains(QString::fromUtf8("Ã"))) << "the contents are in UTF-8";
    const QString register_ = QString::fromLatin1(fil("Vektaron.hhk"));
    EXPECT_TRUE(register_.contains(QString::fromUtf8("value=\"Överlastvillkoret\"")));
    EXPECT_TRUE(register_.contains(QString::fromUtf8("value=\"Mineral 70°C\"")));
}

TEST(Hjalpfilen, ArSvenskMedTitelnIWindows1252)
{
    const Utfall system = kor(QString::fromUtf8(DIM_CHMLS), {"printsystem", byggdHjalpfil()});
    ASSERT_EQ(system.status, 0) << system.utdata.toStdString();
    const QString text = QString::fromLatin1(system.utdata);
    const auto lcid = QRegularExpression(R"(LCID from HHP file\s*:\s*(\d+))").match(text);
    ASSERT_TRUE(lcid.hasMatch()) << system.utdata.toStdString();
    EXPECT_EQ(lcid.captured(1).toInt(), 0x041d);
    const auto rubrik = QRegularExpression(R"(Title from \[options\]\s*:([^\n]*))").match(text);
    EXPECT_EQ(rubrik.captured(1).remove(QChar(0)).trimmed(), QString::fromUtf8("Dimensionering av lågspänningsledning"));
}

TEST(Installationen, LaggerHjalpenIProgrammetsKatalog)
{
    QTemporaryDir prefix;
    const Utfall u = kor(QString::fromUtf8(DIM_CMAKE),
                         {"--install", QString::fromUtf8(DIM_BYGGKATALOG), "--prefix", prefix.path()});
    ASSERT_EQ(u.status, 0) << u.utdata.toStdString();
    const QString katalog = prefix.path() + '/' + QString::fromUtf8(DIM_INSTALLERAD_PROGRAMKATALOG);
    EXPECT_EQ(lasFil(katalog + "/Vektaron.chm"), lasFil(byggdHjalpfil()));
    for (const QString& fil : webbfiler())
        EXPECT_EQ(lasFil(katalog + "/hjalp/" + fil), lasFil(kallkatalog() + '/' + fil)) << fil.toStdString();
}

}  // namespace
}  // namespace dim::test
