#pragma once
// The real main window over its model, started as the program starts it, and the user's
// actions on its widgets found by name.

#include "tests/window/FalskaTjanster.h"
#include "window/NyOverlast.h"
#include "window/qt/Decimaltecken.h"
#include "window/qt/NyOverlastFonster.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

namespace dim::test {

class FonsterTest : public testing::Test {
protected:
    FalskHjalp hjalp;
    FalskAvslutare slut;
    NyOverlast m{hjalp, slut, decimaltecken(QLocale())};
    std::unique_ptr<NyOverlastFonster> fonster;
    // The screen the window opens on; the primary one unless a test chooses another.
    QScreen* skarm = nullptr;

    void SetUp() override
    {
        fonster = std::make_unique<NyOverlastFonster>(m);
        if (skarm) fonster->setScreen(skarm);
        m.Form_Load();
        fonster->centrera();
        fonster->show();
        fonster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fonster.get()));
    }

    void TearDown() override
    {
        // A modal dialog left open would block the program's user.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal dialog was left open";
        fonster.reset();
    }

    template <class W = QWidget>
    W* hitta(const std::string& namn) const
    {
        auto* w = fonster->findChild<W*>(QString::fromStdString(namn));
        if (!w) throw std::runtime_error("no widget of the expected kind named " + namn);
        return w;
    }
    template <class W = QWidget>
    W* hitta(const Kontroll& k) const
    {
        return hitta<W>(k.objektnamn());
    }

    // A click where the user aims: on the box or circle of a check box or option button,
    // which may stand far from the middle of a widget that its layout has stretched.
    void klicka(const Kontroll& k) const
    {
        QWidget* w = hitta(k);
        QPoint punkt = w->rect().center();
        QStyleOptionButton knapp;
        knapp.initFrom(w);
        if (qobject_cast<QCheckBox*>(w))
            punkt = w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &knapp, w).center();
        else if (qobject_cast<QRadioButton*>(w))
            punkt = w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &knapp, w).center();
        QTest::mouseClick(w, Qt::LeftButton, {}, punkt);
    }

    // A pick with the mouse in the open list, as the user makes it.
    void valjIListan(const Kontroll& ruta, const QString& post) const
    {
        auto* box = hitta<QComboBox>(ruta);
        const int rad = box->findText(post);
        ASSERT_GE(rad, 0) << post.toStdString();
        box->showPopup();
        QAbstractItemView* lista = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
        const QRect plats = lista->visualRect(lista->model()->index(rad, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, plats.center());
        EXPECT_FALSE(lista->window()->isVisible()) << "the list stayed open";
    }

    void markeraAllt(const Kontroll& ruta) const
    {
        klicka(ruta);
        QTest::keyClick(hitta(ruta), Qt::Key_A, Qt::ControlModifier);
    }

    QString text(const Kontroll& ruta) const { return hitta<QLineEdit>(ruta)->text(); }
    bool synlig(const Kontroll& k) const { return hitta(k)->isVisible(); }
    QWidget* fokus() const { return QApplication::focusWidget(); }
};

}  // namespace dim::test
