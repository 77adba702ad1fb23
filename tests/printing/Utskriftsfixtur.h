#pragma once
// The main window with its review window, the private CUPS scheduler behind them, and a
// user who answers the dialogs that the commands open, one after the other.

#include "tests/gui/Granskningsfixtur.h"
#include "tests/printing/Skrivarmiljo.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPrintDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <functional>

namespace dim::test {

// Answers modal dialogs in the order they are expected: each answer waits for a dialog of
// its kind; the last one given for a dialog must close it. A dialog that no answer takes
// is closed after a while and fails the test, rather than hanging it.
class Dialogsvar : public QObject {
public:
    Dialogsvar()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &Dialogsvar::titta);
        timer_.start();
    }

    template <class D>
    void svara(std::function<void(D&)> svar)
    {
        svar_.push_back({[](QWidget* w) { return qobject_cast<D*>(w) != nullptr; },
                         [svar](QWidget* w) { svar(*qobject_cast<D*>(w)); }});
    }
    bool allaBesvarade() const { return svar_.empty(); }

private:
    struct Svar {
        std::function<bool(QWidget*)> passar;
        std::function<void(QWidget*)> gor;
    };

    void titta()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            vantat_ = 0;
            return;
        }
        if (!svar_.empty() && svar_.front().passar(w)) {
            // Outside the timer: an answer may open the next dialog, which this timer must
            // be free to answer too.
            auto gor = svar_.front().gor;
            svar_.pop_front();
            vantat_ = 0;
            QMetaObject::invokeMethod(
                this, [gor, d = QPointer<QWidget>(w)] { if (d) gor(d); }, Qt::QueuedConnection);
        } else if (++vantat_ > 1500) {
            ADD_FAILURE() << "an unexpected dialog: " << w->metaObject()->className() << " "
                          << w->windowTitle().toStdString();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    }

    QTimer timer_;
    std::deque<Svar> svar_;
    int vantat_ = 0;
};

class UtskriftTest : public GranskningsTest {
protected:
    std::string standard;
    QTemporaryDir installningar;
    Dialogsvar anvandare;

    void SetUp() override
    {
        // Run by hand without a scheduler the tests have nothing to print on; under CTest,
        // which starts one, its absence is a failure.
        if (!std::getenv("CUPS_SERVER")) GTEST_SKIP() << "CUPS_SERVER is not set: CTest starts a scheduler for these tests";
        ASSERT_TRUE(harSkrivarmiljo()) << "no CUPS scheduler at " << std::getenv("CUPS_SERVER");
        standard = standardskrivare();
        ASSERT_NE(standard.find("PDF"), std::string::npos) << standard;
        // What the program remembers stays in this test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, installningar.path());
        GranskningsTest::SetUp();
    }

    void TearDown() override
    {
        if (!fonster) return;
        EXPECT_TRUE(anvandare.allaBesvarade()) << "an expected dialog did not open";
        EXPECT_EQ(standardskrivare(), standard) << "the default printer changed";
        GranskningsTest::TearDown();
    }

    // A case with a sketch and the ground factors: 95 mm² Cu PVC directly in ground.
    void fallIMark()
    {
        m.InmatnText.setText("95");
        klicka(m.DirLuft(14));
        klicka(m.Mark1);
        ASSERT_EQ(m.Forlsatt.text(), "D2");
    }

    static void valjSkrivare(QPrintDialog& d, const QString& namn)
    {
        auto* lista = d.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(lista, nullptr);
        const int rad = lista->findText(namn);
        ASSERT_GE(rad, 0) << namn.toStdString();
        lista->setCurrentIndex(rad);
    }

    // A print through the main window's button, the dialog confirmed on the printer given.
    std::filesystem::path skrivUt(const QString& skrivare = QStringLiteral("PDF"))
    {
        Utmatning ut;
        anvandare.svara<QPrintDialog>([skrivare](QPrintDialog& d) {
            valjSkrivare(d, skrivare);
            d.accept();
        });
        klicka(m.SkrivUt);
        const auto filer = ut.vanta();
        EXPECT_EQ(filer.size(), 1u);
        if (filer.size() != 1) return {};
        // The file goes with the Utmatning; keep a copy for the test.
        const std::filesystem::path kopia = std::filesystem::path(installningar.path().toStdString()) / filer[0].filename();
        std::filesystem::copy_file(filer[0], kopia, std::filesystem::copy_options::overwrite_existing);
        return kopia;
    }
};

}  // namespace dim::test
