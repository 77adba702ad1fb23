// The compiled help as the build leaves it beside the program and as the install lays it
// out, read back with two readers: the compiler's own lister and the library that the
// help viewer reads with.
#include "tests/help/Hjalpfiler.h"

#include <QFileInfo>
#include <QMap>
#include <QtEndian>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace dim::test {
namespace {

// Runs outside tools on the compiled help file and compares what they give back with the source
// pages. kor returns the exit status and the output of a tool, and a test asserts status 0 before
// it relies on that output. The tests on Utpackad share one folder that the extractor fills before
// the first of them; the others ask the lister directly or read the build and install folders.
// Page text from the compiled file is decoded as Windows-1252 and the sources as UTF-8, so the
// comparison is between characters and not bytes.
TEST(Hjalpfilen, LiggerBredvidProgrammetOchSidornaIHjalp)
{
    EXPECT_TRUE(QFileInfo(programkatalog() + "/dimensionering").isExecutable());
    // A file that does not exist has size 0 here, so the one check covers both a missing and an
    // empty help file.
    EXPECT_GT(QFileInfo(byggdHjalpfil()).size(), 0);
    for (const QString& fil : webbfiler())
        EXPECT_EQ(lasFil(programkatalog() + "/hjalp/" + fil), lasFil(kallkatalog() + '/' + fil)) << fil.toStdString();
}

TEST(Hjalpfilen, ListarVarjeSida)
{
    const Utfall lista = kor(QString::fromUtf8(DIM_CHMLS), {"--no-page", "--name-only", "list", byggdHjalpfil()});
    ASSERT_EQ(lista.status, 0) << lista.utdata.toStdString();
    QSet<QString> namn;
    // Whole trimmed lines go into the set, so a name must match from its leading slash to its end;
    // a longer name that merely contains it does not count.
    for (const QByteArray& rad : lista.utdata.split('\n')) namn.insert(QString::fromUtf8(rad.trimmed()));
    // The contents and the index are added by hand, as the list must name them beside the web
    // files.
    const QStringList filer = webbfiler() << "Vektaron.hhc" << "Vektaron.hhk";
    for (const QString& fil : filer)
        EXPECT_TRUE(namn.contains('/' + fil)) << fil.toStdString() << " is missing from the list:\n"
                                              << lista.utdata.toStdString();
}

// The viewer reads the words of a binary index wrongly ("?verlastvillkoret"), and those of
// the text index right.
TEST(Hjalpfilen, HarRegistretSomTextOchIngetBinartRegister)
{
    const Utfall lista = kor(QString::fromUtf8(DIM_CHMLS), {"--no-page", "--name-only", "list", byggdHjalpfil()});
    ASSERT_EQ(lista.status, 0) << lista.utdata.toStdString();
    // The line end in the searched text keeps a longer name with the same beginning from matching.
    EXPECT_TRUE(lista.utdata.contains("/Vektaron.hhk\n"));
    EXPECT_FALSE(lista.utdata.contains("/$WWKeywordLinks/BTree"));
}

class Utpackad : public testing::Test {
protected:
    // Shared by the tests of the suite, hence static; it is a pointer so that the folder can be
    // made and removed at set times and not at program start and end.
    static inline QTemporaryDir* katalog = nullptr;

    static void SetUpTestSuite()
    {
        katalog = new QTemporaryDir;
        const Utfall u = kor(QString::fromUtf8(DIM_EXTRACT_CHMLIB), {byggdHjalpfil(), katalog->path()});
        ASSERT_EQ(u.status, 0) << u.utdata.toStdString();
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the unpacked files. The null afterwards
        // lets the suite be set up anew when tests are repeated in one process.
        delete katalog;
        katalog = nullptr;
    }
    static QByteArray fil(const QString& namn) { return lasFil(katalog->path() + '/' + namn); }
};

// Inside the compiled file the pages are Windows-1252 and say so; read so, they are the
// sources.
QString fran1252(const QByteArray& b) { return QStringDecoder("windows-1252")(b); }

TEST_F(Utpackad, SidornaLasesTillbakaSomKallornaIWindows1252)
{
    for (const QString& sida : sidor()) {
        QString kalla = QString::fromUtf8(lasFil(kallkatalog() + '/' + sida));
        // The declared encoding is the one difference a page may have, so it is changed in the
        // source before the comparison. The letter å is C3 A5 in the source and E5 in the compiled
        // page, and both decode to U+00E5.
        kalla.replace("charset=utf-8", "charset=windows-1252");
        EXPECT_EQ(fran1252(fil(sida)), kalla) << sida.toStdString();
    }
    // The style sheet is compared byte for byte, with no change of encoding.
    EXPECT_EQ(fil("hjalp.css"), lasFil(kallkatalog() + "/hjalp.css"));
}

TEST_F(Utpackad, SvenskaTeckenLasesTillbaka)
{
    const QString start = fran1252(fil("index.html"));
    EXPECT_TRUE(start.contains(QString::fromUtf8("Dimensionering av lågspänningsledning")));
    EXPECT_TRUE(start.contains(QString::fromUtf8("25 mm²")));
    const QString luft = fran1252(fil("luft.html"));
    EXPECT_TRUE(luft.contains(QString::fromUtf8("Förläggning i luft")));
    // The dash is byte 96 in Windows-1252 but a control character in Latin-1, so this text tells
    // those two apart where the Swedish letters cannot.
    EXPECT_TRUE(luft.contains(QString::fromUtf8("26–30 °C")));
}

// The contents and the index reach the viewer in Windows-1252; read so, their names are the
// pages' own titles and words.
TEST_F(Utpackad, InnehalletArIWindows1252)
{
    const QString innehall = fran1252(fil("Vektaron.hhc"));
    EXPECT_TRUE(innehall.contains(QString::fromUtf8("value=\"Förläggning i mark\"")));
    // A UTF-8 ö, C3 B6, read as Windows-1252 becomes Ã followed by ¶, so an Ã gives the wrong
    // encoding away.
    EXPECT_FALSE(innehall.contains(QString::fromUtf8("Ã"))) << "the contents are in UTF-8";
    const QString register_ = fran1252(fil("Vektaron.hhk"));
    EXPECT_TRUE(register_.contains(QString::fromUtf8("value=\"Överlastvillkoret\"")));
    EXPECT_TRUE(register_.contains(QString::fromUtf8("value=\"Mineral 70°C\"")));
}

// The viewer finds the page of a context number through the compiled map: #IVB holds each
// number beside the place of its page's name in #STRINGS. Every number of the project's map
// leads there to the page its alias names, and no other number is mapped.
TEST_F(Utpackad, KontextnumrenLederTillSinSida)
{
    const QString projekt = QString::fromUtf8(lasFil(kallkatalog() + "/Vektaron.hhp"));
    QMap<QString, QString> alias;
    static const QRegularExpression aliasrad(R"(^(\w+)=(\S+)\s*$)", QRegularExpression::MultilineOption);
    for (const auto& m : aliasrad.globalMatch(projekt)) alias.insert(m.captured(1), m.captured(2));
    QMap<quint32, QString> vantat;
    static const QRegularExpression define(R"(^#define\s+(\w+)\s+(\d+)\s*$)", QRegularExpression::MultilineOption);
    for (const auto& m : define.globalMatch(projekt)) vantat.insert(m.captured(2).toUInt(), alias.value(m.captured(1)));
    ASSERT_FALSE(vantat.isEmpty());

    const QByteArray karta = fil("#IVB");
    const QByteArray namn = fil("#STRINGS");
    const auto ord = [&](qsizetype plats) { return qFromLittleEndian<quint32>(karta.constData() + plats); };
    ASSERT_GE(karta.size(), 4);
    const quint32 langd = ord(0);
    ASSERT_EQ(karta.size(), 4 + qsizetype(langd));
    QMap<quint32, QString> funnet;
    for (qsizetype i = 4; i + 8 <= karta.size(); i += 8) {
        const quint32 plats = ord(i + 4);
        ASSERT_LT(qsizetype(plats), namn.size()) << "number " << ord(i);
        funnet.insert(ord(i), QString::fromLatin1(namn.constData() + plats));
    }
    EXPECT_EQ(funnet.keys(), vantat.keys());
    for (auto n = vantat.cbegin(); n != vantat.cend(); ++n) {
        // The compiler keeps the name as the project's folder saw it.
        const QString sida = funnet.value(n.key());
        EXPECT_TRUE(sida == n.value() || sida.endsWith('/' + n.value()))
            << n.key() << " leads to " << sida.toStdString() << ", not " << n.value().toStdString();
    }
}

TEST(Hjalpfilen, ArSvenskMedTitelnIWindows1252)
{
    const Utfall system = kor(QString::fromUtf8(DIM_CHMLS), {"printsystem", byggdHjalpfil()});
    ASSERT_EQ(system.status, 0) << system.utdata.toStdString();
    // Latin-1 gives a character for each byte and has å, ä and ö at the same codes as
    // Windows-1252.
    const QString text = QString::fromLatin1(system.utdata);
    const auto lcid = QRegularExpression(R"(LCID from HHP file\s*:\s*(\d+))").match(text);
    ASSERT_TRUE(lcid.hasMatch()) << system.utdata.toStdString();
    // The lister prints the number in decimal: 1053 is 0x041d, the identifier for Swedish in
    // Sweden.
    EXPECT_EQ(lcid.captured(1).toInt(), 0x041d);
    const auto rubrik = QRegularExpression(R"(Title from \[options\]\s*:([^\n]*))").match(text);
    // Zero characters are taken out first, since trimmed removes only white space. If the title
    // line is missing, the capture is empty and the comparison fails.
    EXPECT_EQ(rubrik.captured(1).remove(QChar(0)).trimmed(), QString::fromUtf8("Dimensionering av lågspänningsledning"));
}

// The viewer lists search hits under the titles kept in the compiled file.
TEST(Hjalpfilen, HarSidornasRubrikerForSokningen)
{
    const Utfall amnen = kor(QString::fromUtf8(DIM_CHMLS), {"printtopics", byggdHjalpfil()});
    ASSERT_EQ(amnen.status, 0) << amnen.utdata.toStdString();
    const QString text = QStringDecoder("windows-1252")(amnen.utdata);
    // The first group runs to the last bracketed number on its line, so a title with brackets of
    // its own stays whole: "Rubrik (A)(12)" gives "Rubrik (A)". The second stops at the first
    // bracket and holds the page name.
    static const QRegularExpression post(R"(Tag name\s*:([^\n]*)\(\d+\)\n\s*Tag value\s*:([^\n(]*)\()");
    int rubriker = 0;
    for (const auto& m : post.globalMatch(text)) {
        const QString sida = m.captured(2);
        if (!sidor().contains(sida)) continue;
        EXPECT_EQ(m.captured(1), titel(QString::fromUtf8(lasFil(kallkatalog() + '/' + sida)))) << sida.toStdString();
        ++rubriker;
    }
    // The loop passes over a page that has no record at all; the count is what reveals it.
    EXPECT_EQ(rubriker, sidor().size()) << amnen.utdata.toStdString();
}

TEST(Installationen, LaggerHjalpenIProgrammetsKatalog)
{
    // A prefix of its own keeps the installation away from the real system and is removed when the
    // test ends.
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
