// The result boxes as the user reads them: the whole text from its first character, a look
// of their own that says they take no typing, and their figures selectable for copying.
#include "tests/gui/Fonsterfixtur.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace dim::test {
namespace {

using Resultatrutor = FonsterTest;

// The text is wider than the inside of its box, so that the box would have to scroll it.
bool forBred(const QLineEdit* ruta)
{
    return ruta->fontMetrics().horizontalAdvance(ruta->text()) + 8 > ruta->width();
}

TEST_F(Resultatrutor, EnLangInstallningVisasFranForstaTecknet)
{
    // A fractional count of parallel cables, an MCCB and 300 mm²: "Max Ir = 4543,2098352 A".
    markeraAllt(m.Paraledn);
    QTest::keyClicks(hitta(m.Paraledn), "12,3456789");
    m.InmatnBox.setValtIndex(3);
    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), "300");
    auto* ruta = hitta<QLineEdit>(m.StromInst);
    ASSERT_EQ(ruta->text().left(9), "Max Ir = ");
    EXPECT_EQ(ruta->cursorPosition(), 0);
    EXPECT_FALSE(forBred(ruta)) << ruta->text().toStdString() << " does not fit its box";
    EXPECT_EQ(ruta->toolTip(), QString());
}

TEST_F(Resultatrutor, EnTextLangreAnRutanStarForstOchFinnsHelITipset)
{
    for (Textruta* ruta : {&m.StromInst, &m.Stromv}) {
        const std::string lang = "Max Ir = 12345678,9012345 A per kabel i gruppen";
        ruta->setText(lang);
        auto* edit = hitta<QLineEdit>(*ruta);
        ASSERT_TRUE(forBred(edit)) << ruta->namn();
        EXPECT_EQ(edit->cursorPosition(), 0) << ruta->namn();
        // The box's own tip, where it has one, stays below the whole text.
        const QString tips = QString::fromStdString(ruta->tooltip());
        EXPECT_EQ(edit->toolTip(), tips.isEmpty() ? QString::fromStdString(lang) : QString::fromStdString(lang) + "\n" + tips)
            << ruta->namn();

        ruta->setText("101");
        EXPECT_EQ(edit->toolTip(), tips) << ruta->namn();
    }
}

TEST_F(Resultatrutor, LasrutornaSerLasbaraUtOchHuvudresultatenArVitaPaBlatt)
{
    const QColor inmatning = hitta(m.InmatnText)->palette().color(QPalette::Base);
    for (const Textruta* ruta : {&m.Forlsatt, &m.RedtionFaktor, &m.Stromv}) {
        const QPalette p = hitta(*ruta)->palette();
        EXPECT_NE(p.color(QPalette::Base), inmatning) << ruta->namn();
        EXPECT_EQ(p.color(QPalette::Base), p.color(QPalette::Window)) << ruta->namn();
    }
    for (const Textruta* ruta : {&m.ResText, &m.StromInst}) {
        const QWidget* w = hitta(*ruta);
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::blue)) << ruta->namn();
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::white)) << ruta->namn();
        EXPECT_TRUE(w->font().bold()) << ruta->namn();
    }
}

TEST_F(Resultatrutor, EttResultatKanMarkerasOchKopieras)
{
    for (const Textruta* ruta : {&m.Stromv, &m.StromInst}) {
        QGuiApplication::clipboard()->clear();
        markeraAllt(*ruta);
        auto* edit = hitta<QLineEdit>(*ruta);
        EXPECT_EQ(edit->selectedText(), edit->text()) << ruta->namn();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(ruta->text())) << ruta->namn();
    }
}

// Qt's own menu of a text box speaks the user's language: Swedish for a Swedish user.
TEST_F(Resultatrutor, SnabbmenynTalarAnvandarensSprak)
{
    const bool svensk = QLocale::system().language() == QLocale::Swedish;
    for (const Textruta* ruta : {&m.InmatnText, &m.Stromv}) {
        std::unique_ptr<QMenu> meny(hitta<QLineEdit>(*ruta)->createStandardContextMenu());
        QStringList texter;
        for (const QAction* a : meny->actions())
            if (!a->isSeparator()) texter << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        EXPECT_TRUE(texter.contains(svensk ? "Kopiera" : "Copy")) << ruta->namn() << ": " << texter.join(" / ").toStdString();
        if (svensk) {
            EXPECT_FALSE(texter.contains("Copy")) << texter.join(" / ").toStdString();
        }
    }
}

}  // namespace
}  // namespace dim::test
