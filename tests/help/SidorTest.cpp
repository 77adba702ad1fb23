// The help pages hang together: every page carries its encoding, is reachable from the
// contents and from the start page (the browser's only contents), and every link and index
// entry leads to a page and a place on it that exist.
#include "tests/help/Hjalpfiler.h"

#include <QSet>

namespace dim::test {
namespace {

QString sida(const QString& namn) { return QString::fromUtf8(lasFil(kallkatalog() + '/' + namn)); }

// Whether "page.html#place" names a page of the help and, after the #, an id on it.
::testing::AssertionResult finns(const QString& mal)
{
    const QString fil = mal.section('#', 0, 0);
    const QString ankare = mal.section('#', 1);
    if (!sidor().contains(fil)) return ::testing::AssertionFailure() << "no page " << fil.toStdString();
    if (!ankare.isEmpty() && !sida(fil).contains("id=\"" + ankare + "\""))
        return ::testing::AssertionFailure() << "no place " << ankare.toStdString() << " on " << fil.toStdString();
    return ::testing::AssertionSuccess();
}

QStringList lankar(const QString& html)
{
    static const QRegularExpression href(R"re(href="([^"]+)")re");
    QStringList ut;
    for (const auto& m : href.globalMatch(html)) ut << m.captured(1);
    return ut;
}

TEST(Sidorna, FinnsOchBarSinKodning)
{
    ASSERT_GE(sidor().size(), 10);
    for (const QString& namn : sidor()) {
        const QString html = sida(namn);
        EXPECT_TRUE(html.contains(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)"))
            << namn.toStdString();
        EXPECT_TRUE(html.contains(R"(<html lang="sv">)")) << namn.toStdString();
        EXPECT_FALSE(titel(html).isEmpty()) << namn.toStdString();
        EXPECT_TRUE(html.contains("class=\"exempel\"")) << namn.toStdString() << " has no example";
    }
}

TEST(Sidorna, LankarBaraTillSidorOchStallenSomFinns)
{
    for (const QString& namn : sidor())
        for (const QString& mal : lankar(sida(namn))) {
            if (mal == "hjalp.css") continue;
            EXPECT_TRUE(finns(mal)) << "on " << namn.toStdString();
        }
}

TEST(Sidorna, NasFranStartsidanOchLederTillbaka)
{
    const QStringList franStart = lankar(sida("index.html"));
    for (const QString& namn : sidor()) {
        if (namn == "index.html") continue;
        EXPECT_TRUE(franStart.contains(namn)) << namn.toStdString() << " cannot be reached from the start page";
        EXPECT_TRUE(lankar(sida(namn)).contains("index.html")) << namn.toStdString();
    }
}

TEST(Innehallet, NamnerVarjeSidaMedDessRubrik)
{
    QSet<QString> upptagna;
    for (const auto& [namn, mal] : poster(sida("Vektaron.hhc"))) {
        ASSERT_TRUE(finns(mal));
        EXPECT_EQ(namn, titel(sida(mal))) << mal.toStdString();
        upptagna.insert(mal);
    }
    for (const QString& namn : sidor()) EXPECT_TRUE(upptagna.contains(namn)) << namn.toStdString();
}

TEST(Registret, LederTillSidorOchStallenSomFinns)
{
    const auto alla = poster(sida("Vektaron.hhk"));
    ASSERT_GE(alla.size(), 40u);
    QSet<QString> ord;
    for (const auto& [namn, mal] : alla) {
        EXPECT_TRUE(finns(mal)) << namn.toStdString();
        ord.insert(namn);
    }
    // Every method label and device type is a word of its own in the index.
    for (const char* ett : {"A1", "A2", "B1", "B2", "C", "D1", "D2", "E", "F", "G", "Individuell säkring",
                            "Gemensam säkring", "Dvärgbrytare", "MCCB", "Effektbrytare"})
        EXPECT_TRUE(ord.contains(QString::fromUtf8(ett))) << ett;
}

}  // namespace
}  // namespace dim::test
