#pragma once
// The main window with its "Arkiv" menu and list window as the program wires them, a
// folder and settings of the test's own, and a user who answers the dialogs in turn.

#include "document/qt/Kabellistafonster.h"
#include "document/qt/Projektstyrning.h"
#include "tests/gui/Fonsterfixtur.h"
#include "tests/printing/Utskriftsfixtur.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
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

    QTableWidget* tabell() const { return styrning->listfonster()->tabell(); }
    QString cell(int rad, const char* rubrik) const
    {
        for (int k = 0; k < tabell()->columnCount(); ++k)
            if (tabell()->horizontalHeaderItem(k)->text() == QString::fromUtf8(rubrik))
                return tabell()->item(rad, k) ? tabell()->item(rad, k)->text() : QString();
        ADD_FAILURE() << "no column " << rubrik;
        return {};
    }

    // The user picks a row with the mouse.
    void valjRad(int rad) const
    {
        QWidget* yta = tabell()->viewport();
        QTest::mouseClick(yta, Qt::LeftButton, {}, tabell()->visualItemRect(tabell()->item(rad, 1)).center());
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
