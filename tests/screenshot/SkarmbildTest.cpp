// Screenshots of the real window in a few states, written to the build folder, each held
// to the rules of a tidy layout: every control inside its parent, no two side by side
// controls on top of each other, no text cut short, the window on the screen and centred.
#include "tests/gui/Fonsterfixtur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>

#include <map>

namespace dim::test {
namespace {

bool eget(const QWidget* w) { return !w->isWindow() && !w->objectName().startsWith("qt_"); }

std::string namn(const QWidget* w)
{
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

// The width a widget needs to show all of its text.
int behovdBredd(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w))
        return w->sizeHint().width();
    if (qobject_cast<const QGroupBox*>(w)) return w->minimumSizeHint().width();
    // A text box shows its whole text inside its frame and margins.
    if (auto* ruta = qobject_cast<const QLineEdit*>(w)) return ruta->fontMetrics().horizontalAdvance(ruta->text()) + 8;
    return 0;
}

class Skarmbild : public FonsterTest {
protected:
    void spara(const char* fil)
    {
        QApplication::processEvents();
        const QString katalog = QString::fromUtf8(DIM_SKARMBILDER);
        ASSERT_TRUE(QDir().mkpath(katalog));
        const QString sokvag = QDir(katalog).filePath(QString::fromLatin1(fil));
        EXPECT_TRUE(fonster->grab().save(sokvag)) << sokvag.toStdString();
    }

    void forvantaPrydlig(const QWidget* forelder)
    {
        std::vector<const QWidget*> barn;
        for (const QWidget* w : forelder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (eget(w) && w->isVisible()) barn.push_back(w);
        for (const QWidget* w : barn) {
            EXPECT_TRUE(forelder->rect().contains(w->geometry()))
                << namn(w) << " sticks out of " << namn(forelder);
            EXPECT_GE(w->width(), behovdBredd(w)) << namn(w) << " is too narrow for its text";
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << namn(w) << " is too low";
            forvantaPrydlig(w);
        }
        for (std::size_t i = 0; i < barn.size(); ++i)
            for (std::size_t j = i + 1; j < barn.size(); ++j)
                EXPECT_FALSE(barn[i]->geometry().intersects(barn[j]->geometry()))
                    << namn(barn[i]) << " overlaps " << namn(barn[j]);
    }

    void forvantaPaSkarmen()
    {
        const QRect skarm = fonster->screen()->geometry();
        EXPECT_LE(fonster->frameGeometry().width(), 1280);
        EXPECT_LE(fonster->frameGeometry().height(), 1024);
        EXPECT_TRUE(skarm.contains(fonster->frameGeometry()));
    }

    std::map<std::string, QRect> platser() const
    {
        std::map<std::string, QRect> ut;
        for (const QWidget* w : fonster->findChildren<QWidget*>())
            if (eget(w) && w->isVisible() && !w->objectName().isEmpty())
                ut[w->objectName().toStdString()] = w->geometry();
        return ut;
    }
};

TEST_F(Skarmbild, Start)
{
    spara("start.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    // Centred on the screen's free area, to the pixel that halving may lose.
    const QRect yta = fonster->screen()->availableGeometry();
    EXPECT_LE(std::abs(fonster->geometry().center().x() - yta.center().x()), 1);
    EXPECT_LE(std::abs(fonster->geometry().center().y() - yta.center().y()), 1);

    // The Swedish letters and signs of the captions are in the font that draws them.
    const QFontMetrics tecken(hitta(m.Ledn1)->font());
    for (QChar c : QString::fromUtf8("åäöÅÄÖ²°")) EXPECT_TRUE(tecken.inFont(c)) << QString(c).toStdString();
}

TEST_F(Skarmbild, RannorOchMark)
{
    const auto fore = platser();
    klicka(m.DirLuft(13));
    klicka(m.Mark1);
    klicka(m.Mark2);
    ASSERT_TRUE(synlig(m.Antrann) && synlig(m.Mavstand) && synlig(m.Roravstand));
    spara("trays_ground.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    // What was shown before stays where it was: the shown controls had their room already.
    const auto efter = platser();
    for (const auto& [n, plats] : fore)
        if (efter.count(n)) {
            EXPECT_EQ(efter.at(n), plats) << n << " moved";
        }
}

TEST_F(Skarmbild, SidaEttMedMineralkabel)
{
    const auto fore = platser();
    auto* rad = hitta<QTabBar>(m.SSTab1);
    QTest::mouseClick(rad, Qt::LeftButton, {}, rad->tabRect(1).center());
    valjIListan(m.Isol, QString::fromUtf8("Mineral 70°C"));
    ASSERT_TRUE(synlig(m.Isolberor));
    spara("page1_mineral.png");
    forvantaPrydlig(fonster.get());
    forvantaPaSkarmen();
    // The longer prompts of page 1 move no box.
    const auto efter = platser();
    const Kontroll* boxar[] = {&m.InmatnText, &m.InmatnBox, &m.ResText, &m.StromInst, &m.Forlsatt};
    for (const Kontroll* k : boxar)
        EXPECT_EQ(efter.at(k->objektnamn()), fore.at(k->objektnamn())) << k->objektnamn() << " moved";
}

}  // namespace
}  // namespace dim::test
