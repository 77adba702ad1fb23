// The windows lay their texts out without shaping, and so without the font's kerning; a
// printed or saved page keeps both, whatever strategy the application's font takes.
#include "document/qt/Listutskrift.h"
#include "tests/documentwindow/Projektfixtur.h"
#include "tests/printing/Skrivarmiljo.h"

#include <QFont>
#include <QImage>

#include <filesystem>
#include <vector>

namespace dim::test {
namespace {

namespace fs = std::filesystem;

// The application's font for the length of a test, restored after it.
class Programtypsnitt {
public:
    explicit Programtypsnitt(QFont::StyleStrategy strategi) : forut_(QApplication::font())
    {
        QFont f = forut_;
        f.setStyleStrategy(strategi);
        QApplication::setFont(f);
    }
    ~Programtypsnitt() { QApplication::setFont(forut_); }
    Programtypsnitt(const Programtypsnitt&) = delete;
    Programtypsnitt& operator=(const Programtypsnitt&) = delete;

private:
    QFont forut_;
};

class UtskriftstypsnittTest : public ProjektTest {
protected:
    // Every page of the list saved as a PDF, as pixels.
    std::vector<QImage> sidor(const char* namn)
    {
        const QString pdf = fil(namn);
        EXPECT_TRUE(Spara_Lista_Pdf(styrning->projekt(), QStringLiteral("Anläggning.csv"), pdf));
        const fs::path bilder = fs::path(mapp.path().toStdString()) / namn;
        EXPECT_EQ(kor("pdftoppm -png -r 72 " + citerad(pdf.toStdString()) + " " + citerad(bilder)).status, 0);
        std::vector<QImage> ut;
        for (int i = 1; i <= pdfsidor(pdf.toStdString()); ++i)
            ut.emplace_back(QString::fromStdString(bilder.string() + "-" + std::to_string(i) + ".png"));
        return ut;
    }
};

TEST_F(UtskriftstypsnittTest, SidornaSammaVadFonstrensTypsnittAnFormar)
{
    // Where the fonts have no kerning to lose, the pages could not tell the two apart.
    QFont arial(QStringLiteral("Arial"));
    QFont oformad = arial;
    oformad.setStyleStrategy(QFont::PreferNoShaping);
    ASSERT_NE(QFontMetricsF(arial).horizontalAdvance(QStringLiteral("Totala")),
              QFontMetricsF(oformad).horizontalAdvance(QStringLiteral("Totala")));

    ASSERT_TRUE(styrning->oppnaFil(exempel()));
    const std::vector<QImage> formade = sidor("formad.pdf");
    std::vector<QImage> oformade;
    {
        Programtypsnitt utanFormning(QFont::PreferNoShaping);
        oformade = sidor("oformad.pdf");
    }
    // The summary page and a page per circuit, each with its head.
    ASSERT_EQ(formade.size(), 4u);
    ASSERT_EQ(oformade.size(), formade.size());
    for (std::size_t i = 0; i < formade.size(); ++i) {
        ASSERT_FALSE(formade[i].isNull()) << "page " << i + 1;
        EXPECT_TRUE(formade[i] == oformade[i]) << "page " << i + 1;
    }
}

}  // namespace
}  // namespace dim::test
