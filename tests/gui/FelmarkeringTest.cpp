// A box whose text the calculation does not take as typed is framed in red and says what
// it expects, and the mark moves nothing of the window.
#include "tests/gui/Fonsterfixtur.h"
#include "window/Inmatningsregler.h"

#include <map>
#include <string>
#include <vector>

namespace dim::test {
namespace {

using Felmarkering = FonsterTest;

// Every named widget's place, as text, so that a failure names what moved.
std::map<std::string, std::string> platser(const QWidget* fonster)
{
    // Keyed by object name, so two visible widgets sharing a name would leave only the later one.
    // The "_fel" frames are left out because they are meant to appear, and a hidden widget counts
    // as missing.
    std::map<std::string, std::string> ut;
    for (const QWidget* w : fonster->findChildren<QWidget*>())
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))
            && !w->objectName().endsWith(QStringLiteral("_fel"))) {
            // Relative to the parent: when a container moves, its children keep their entries and
            // only the container is reported.
            const QRect g = w->geometry();
            ut[w->objectName().toStdString()] = QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).toStdString();
        }
    return ut;
}

std::vector<std::string> flyttade(const std::map<std::string, std::string>& fore,
                                  const std::map<std::string, std::string>& efter)
{
    std::vector<std::string> ut;
    // Goes through the earlier names only, so a widget that is new afterwards is not reported. A
    // moved one reads like "Ruta 10,20 80x21 -> 10,24 80x21".
    for (const auto& [namn, plats] : fore)
        if (!efter.count(namn) || efter.at(namn) != plats)
            ut.push_back(namn + " " + plats + " -> " + (efter.count(namn) ? efter.at(namn) : "gone"));
    return ut;
}

TEST_F(Felmarkering, RamOchTipsUtanAttNagotFlyttas)
{
    // Taken once, before any text is typed, and compared in every case, so a shift left behind by
    // one case also fails the following ones.
    const auto fore = platser(fonster.get());
    const struct {
        const Textruta* ruta;
        const char* text;
        const char* fel;
    } fall[] = {
        {&m.InmatnText, "abc", Talfel}, {&m.InmatnText, "-16", Talfel}, {&m.InmatnText, "", Talfel},
        {&m.Paraledn, "2,5", Antalsfel}, {&m.Paraledn, "x", Antalsfel},  {&m.Luftkab, "0", Antalsfel},
    };
    for (const auto& [ruta, text, fel] : fall) {
        auto* edit = hitta<QLineEdit>(*ruta);
        // Read before the faulty text is typed: the message is expected in front of this tooltip,
        // and the tooltip must come back unchanged afterwards.
        const QString egen = edit->toolTip();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Typing an empty string sends no keys and would leave the selected text in place, so
        // Backspace deletes it.
        if (std::string(text).empty()) QTest::keyClick(edit, Qt::Key_Backspace);
        QApplication::processEvents();
        auto* ram = edit->findChild<QWidget*>(edit->objectName() + QStringLiteral("_fel"));
        ASSERT_NE(ram, nullptr) << text;
        EXPECT_TRUE(ram->isVisible()) << ruta->namn() << " \"" << text << "\" is not marked";
        // The frame is a child of the box, so a geometry equal to the box's own rect means it
        // covers the box exactly.
        EXPECT_EQ(ram->geometry(), edit->rect());
        // The frame is red where the box's edge is.
        const QImage bild = edit->grab().toImage();
        // Sampled halfway along the top edge, one pixel down, away from the typed text; the limits
        // accept any clearly red shade.
        const QColor kant = bild.pixelColor(edit->width() / 2, 1);
        EXPECT_GT(kant.red(), 150);
        EXPECT_LT(kant.green(), 60);
        EXPECT_TRUE(edit->toolTip().startsWith(QString::fromUtf8(fel))) << edit->toolTip().toStdString();
        EXPECT_EQ(edit->accessibleDescription(), QString::fromUtf8(fel));
        // Compared with an empty list rather than by size, so that a failure prints which widgets
        // moved and where.
        EXPECT_EQ(flyttade(fore, platser(fonster.get())), std::vector<std::string>{}) << "the mark moved the layout";

        // "3" is accepted in all three boxes, so each case ends unmarked before the next begins.
        // The frame must be hidden, not deleted, since the pointer to it is used again below.
        edit->selectAll();
        QTest::keyClicks(edit, "3");
        QApplication::processEvents();
        EXPECT_FALSE(ram->isVisible()) << ruta->namn() << " still marked";
        EXPECT_EQ(edit->toolTip(), egen);
        EXPECT_TRUE(edit->accessibleDescription().isEmpty());
    }
}

TEST_F(Felmarkering, TemperaturgransenITooltipen)
{
    m.LuftTemp.setValtIndex(11);
    ASSERT_EQ(m.LuftTemp.text(), "61-65");
    // Read without processing events first, so the tooltip has to be updated during setValtIndex
    // itself. Here the reason comes on a line after the widget's own text, not before it as in the
    // marked boxes.
    const QString tips = hitta(m.Forlsatt)->toolTip();
    EXPECT_EQ(tips.toStdString(), std::string("Visar typ av förläggning\nInget strömvärde: temperaturen i luft är högre än PVC tål"));
    // Going back to a lower entry must remove the added line, not just stop adding it.
    m.LuftTemp.setValtIndex(4);
    EXPECT_EQ(hitta(m.Forlsatt)->toolTip().toStdString(), "Visar typ av förläggning");
}

}  // namespace
}  // namespace dim::test
