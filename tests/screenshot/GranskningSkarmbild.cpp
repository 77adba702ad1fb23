// A screenshot of the review window over the main window on the real display, written to
// the build folder beside the main window's, and the report held to the window it is in.
#include "tests/gui/Granskningsfixtur.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace dim::test {
namespace {

class GranskningSkarmbild : public GranskningsTest {
protected:
    void spara(const QPixmap& bild, const char* fil)
    {
        const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
        ASSERT_TRUE(QDir().mkpath(katalog));
        const QString sokvag = QDir(katalog).filePath(QString::fromLatin1(fil));
        EXPECT_TRUE(bild.save(sokvag)) << sokvag.toStdString();
    }
};

TEST_F(GranskningSkarmbild, RapportForTreKablarIMark)
{
    m.InmatnText.setText("95");
    m.Paraledn.setText("3");
    m.InmatnBox.setValtIndex(1);
    klicka(m.Mark2);
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    QApplication::processEvents();
    spara(u->grab(), "granskning.png");
    spara(u->screen()->grabWindow(0), "granskning_skarm.png");

    EXPECT_TRUE(u->screen()->geometry().contains(u->frameGeometry()));
    // Every line of the report stands inside the client area, top to bottom.
    const Inspelning& rapport = u->yta()->inspelning();
    int nederst = 0;
    for (const Ritoperation& op : rapport.operationer())
        if (op.slag == Ritoperation::Slag::Text) nederst = std::max(nederst, op.a.y + rapport.radhojd());
    EXPECT_LE(nederst, Utskrift::Hojd) << "the last line is cut off";
}

}  // namespace
}  // namespace dim::test
