#pragma once
// The main window with its "Arkiv" menu and list window as the program wires them, a
// folder and settings of the test's own, and a user who answers the dialogs in turn.

#include "document/qt/Kabellistafonster.h"
#include "document/qt/Listmodell.h"
#include "document/qt/Projektstyrning.h"
#include "tests/gui/Fonsterfixtur.h"
#include "tests/printing/Utskriftsfixtur.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QTemporaryDir>

namespace dim::test {

class ProjektTest : public FonsterTest {
protected:
    QTemporaryDir mapp;
    QTemporaryDir installningar;
    Dialogsvar anvandare;
    Projektstyrning* styrning = nullptr;

    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, installningar.path());
        FonsterTest::SetUp();
        styrning = new Projektstyrning(m, fonster.get());
    }

    void TearDown() override
    {
        EXPECT_TRUE(anvandare.allaBesvarade()) << "an expected dialog did not open";
        FonsterTest::TearDown();
    }

    QString fil(const char* namn) const { return QDir(mapp.path()).filePath(QString::fromUtf8(namn)); }

    QString skriv(const char* namn, const QByteArray& text) const
    {
        QFile f(fil(namn));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return fil(namn);
    }

    static QByteArray las(const QString& sokvag)
    {
        QFile f(sokvag);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString exempel() const
    {
        return skriv("Kabellista.csv", las(QStringLiteral(DIM_KALLKATALOG "/examples/kabellista.csv")));
    }

    QTreeView* tabell() const { return styrning->listfonster()->tabell(); }
    Listmodell& modell() const { return styrning->modell(); }
    // The event loop turns first, as it does between two actions of a user: an edit in the
    // main window is taken once the window is done with it.
    int rader() const
    {
        QApplication::processEvents();
        return modell().projekt().antal();
    }
    QVariant data(int rad, const char* rubrik, int roll = Qt::DisplayRole) const
    {
        QApplication::processEvents();
        const int k = modell().kolumn(QString::fromUtf8(rubrik));
        if (k < 0) ADD_FAILURE() << "no column " << rubrik;
        return modell().radindex(rad, k).data(roll);
    }
    QString cell(int rad, const char* rubrik) const { return data(rad, rubrik).toString(); }
    // The view's cell of a row of the list, as the view is sorted.
    QModelIndex visad(int rad, int kolumn) const { return styrning->listfonster()->visadIndex(rad, kolumn); }

    // The user picks a row with the mouse.
    void valjRad(int rad) const
    {
        QWidget* yta = tabell()->viewport();
        QTest::mouseClick(yta, Qt::LeftButton, {}, tabell()->visualRect(visad(rad, 1)).center());
    }

    // The user clicks a button of the list window.
    void klicka(const char* knapp) const
    {
        auto* b = styrning->listfonster()->findChild<QAbstractButton*>(QString::fromLatin1(knapp));
        if (!b) return ADD_FAILURE() << "no button " << knapp;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Every button of a message box has an access key of its own, as the keyboard's user needs.
    static void forvantaAtkomsttangenter(const QMessageBox& b)
    {
        QStringList tangenter;
        for (const QAbstractButton* k : b.buttons()) {
            const QString tangent = QKeySequence::mnemonic(k->text()).toString();
            EXPECT_FALSE(tangent.isEmpty()) << "no access key on " << k->text().toStdString();
            EXPECT_FALSE(tangenter.contains(tangent)) << tangent.toStdString() << " twice";
            tangenter << tangent;
        }
    }

    // The answer to a message box: the button with this text.
    void svaraMed(const char* knapp)
    {
        anvandare.svara<QMessageBox>([knapp](QMessageBox& b) {
            forvantaAtkomsttangenter(b);
            for (QAbstractButton* k : b.buttons())
                if (QString(k->text()).remove(QLatin1Char('&')) == QString::fromUtf8(knapp)) return k->click();
            ADD_FAILURE() << "no button " << knapp << " on " << b.text().toStdString();
            b.reject();
        });
    }

    // The text of the next message box, which the user then closes.
    void lasMeddelande(QString& text)
    {
        anvandare.svara<QMessageBox>([&text](QMessageBox& b) {
            text = b.text();
            forvantaAtkomsttangenter(b);
            b.accept();
        });
    }

    void vantaPaSvar()
    {
        for (int i = 0; i < 500 && !anvandare.allaBesvarade(); ++i) QTest::qWait(10);
    }

    QString titel() const { return fonster->windowTitle(); }
};

}  // namespace dim::test
