/*
 * Compares the state of the window model with what the Qt widgets show, one pass per kind of
 * control. Each pass walks a list of the catalogue, finds the widget through the control's object
 * name with enda(), checks what is particular to the kind and leaves tooltip and visibility to
 * gemensamt(). Nearly all checks are EXPECTs, so one call reports many disagreements, and a
 * control without a widget is reported and then skipped.
 */
#include "tests/gui/Overensstammelse.h"

#include "tests/gui/Kontrollkatalog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace dim::test {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A caption as it reads: without the mark of its access key, a doubled '&' as one.
QString utanAtkomsttangent(const QString& text)
{
    // An '&' is dropped and the character after it copied unseen, so "&Om" gives "Om" and "A && B"
    // gives "A & B". A lone '&' at the end has nothing to mark and is kept.
    QString ut;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        ut += text[i];
    }
    return ut;
}

// The one widget of the control's name, of the control's kind.
template <class W>
W* enda(const NyOverlastFonster& fonster, const Kontroll& k)
{
    const QString namn = q(k.objektnamn());
    // Counted over widgets of any class, so that a second widget sharing the name fails even when
    // its kind differs. The typed search below may then still give null, which callers must test
    // for.
    const auto alla = fonster.findChildren<QWidget*>(namn);
    EXPECT_EQ(alla.size(), 1) << k.objektnamn() << " names " << alla.size() << " widgets";
    auto* w = fonster.findChild<W*>(namn);
    EXPECT_NE(w, nullptr) << k.objektnamn() << " has no widget of its kind";
    return w;
}

// tips: what the tooltip reads, where a kind of control adds to the control's own.
void gemensamt(const Kontroll& k, const QWidget* w, const QString& tips)
{
    EXPECT_EQ(w->toolTip(), tips) << k.objektnamn();
    // isHidden() tells of the widget's own state: one that is out of sight only because its parent
    // is hidden does not count as hidden.
    EXPECT_EQ(w->isHidden(), !k.synlig()) << k.objektnamn();
}

void gemensamt(const Kontroll& k, const QWidget* w) { gemensamt(k, w, q(k.tooltip())); }

void knappar(const Kontrollkatalog& kat, const NyOverlastFonster& f)
{
    for (Knapp* k : kat.knappar)
        if (auto* w = enda<QPushButton>(f, *k)) {
            EXPECT_EQ(utanAtkomsttangent(w->text()), q(k->caption())) << k->objektnamn();
            EXPECT_TRUE(w->font().bold()) << k->objektnamn();
            gemensamt(*k, w);
        }
}

void etiketterOchRamar(const Kontrollkatalog& kat, const NyOverlastFonster& f)
{
    for (Etikett* k : kat.etiketter)
        if (auto* w = enda<QLabel>(f, *k)) {
            EXPECT_EQ(w->text(), q(k->caption())) << k->objektnamn();
            gemensamt(*k, w);
        }
    for (Ram* k : kat.ramar) {
        // The caption decides the class expected: a plain QFrame has no title to show, so a frame
        // with a caption must be a QGroupBox.
        if (k->caption().empty()) {
            if (auto* w = enda<QFrame>(f, *k)) gemensamt(*k, w);
        } else if (auto* w = enda<QGroupBox>(f, *k)) {
            EXPECT_EQ(w->title(), q(k->caption())) << k->objektnamn();
            gemensamt(*k, w);
        }
    }
}

void kryssrutor(const Kontrollkatalog& kat, const NyOverlastFonster& f)
{
    for (Kryssruta* k : kat.kryssrutor)
        if (auto* w = enda<QCheckBox>(f, *k)) {
            EXPECT_EQ(w->isChecked(), k->varde() == 1) << k->objektnamn();
            // A caption may break onto a second line where its blank stands.
            EXPECT_EQ(QString(w->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), q(k->caption()))
                << k->objektnamn();
            // The Active colour group is named so that the result does not hang on whether the
            // window has focus.
            EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::WindowText), modellfarg(k->forgrundsfarg()))
                << k->objektnamn();
            gemensamt(*k, w);
        }
}

void alternativ(const Kontrollkatalog& kat, const NyOverlastFonster& f)
{
    for (Alternativknapp* k : kat.alternativ)
        if (auto* w = enda<QRadioButton>(f, *k)) {
            EXPECT_EQ(w->isChecked(), k->vald()) << k->objektnamn();
            EXPECT_EQ(w->text(), q(k->caption())) << k->objektnamn();
            // Stops this pass, since the next lines go through the group; the passes after it
            // still run.
            ASSERT_NE(w->group(), nullptr) << k->objektnamn();
            // The button's id in its group must equal the control's index, and the group carries
            // the name that the controls share.
            EXPECT_EQ(w->group()->id(w), k->index()) << k->objektnamn();
            EXPECT_EQ(w->group()->objectName(), q(k->namn())) << k->objektnamn();
            gemensamt(*k, w);
        }
}

void kombinationsrutor(const Kontrollkatalog& kat, const NyOverlastFonster& f)
{
    for (Kombinationsruta* k : kat.kombinationsrutor)
        if (auto* w = enda<QComboBox>(f, *k)) {
            QStringList poster;
            for (const std::string& p : k->poster()) poster << q(p);
            QStringList visade;
            for (int i = 0; i < w->count(); ++i) visade << w->itemText(i);
            // Compared as whole lists, so order, number and duplicates of the items count too.
            EXPECT_EQ(visade, poster) << k->objektnamn();
            EXPECT_EQ(w->currentIndex(), k->valtIndex()) << k->objektnamn();
            EXPECT_FALSE(w->isEditable()) << k->objektnamn();
            gemensamt(*k, w);
        }
}

void textrutor(const Kontrollkatalog& kat, const NyOverlastFonster& f)
{
    for (Textruta* k : kat.textrutor)
        if (auto* w = enda<QLineEdit>(f, *k)) {
            EXPECT_EQ(w->text(), q(k->text())) << k->objektnamn();
            EXPECT_EQ(w->isReadOnly(), k->skrivskyddad()) << k->objektnamn();
            // A text the box's rule does not take: the rule's hint above the box's own tip.
            const std::string fel = k->fel();
            // The line break goes in only between two texts: hint "F" and tip "T" give "F\nT",
            // while either one alone stands without a blank line.
            const std::string tips = fel.empty() || k->tooltip().empty() ? fel + k->tooltip() : fel + "\n" + k->tooltip();
            gemensamt(*k, w, q(tips));
        }
}

void flikar(NyOverlast& m, const NyOverlastFonster& f)
{
    EXPECT_EQ(f.windowTitle(), q(m.Fonster.caption()));
    EXPECT_EQ(f.objectName(), q(m.Fonster.objektnamn()));
    auto* rad = enda<QTabBar>(f, m.SSTab1);
    if (!rad) return;
    // Must hold before the loop, which uses the tab's number as an index into the model's list.
    ASSERT_EQ(rad->count(), static_cast<int>(m.SSTab1.flikar.size()));
    for (int i = 0; i < rad->count(); ++i) EXPECT_EQ(utanAtkomsttangent(rad->tabText(i)), q(m.SSTab1.flikar[std::size_t(i)]));
    EXPECT_EQ(rad->currentIndex(), m.SSTab1.flik());
    // The labels of the current page show; those of the other do not.
    for (Grupp<Etikett>* g : {&m.Label1, &m.Label2, &m.Label3})
        for (int p : {0, 1})
            if (auto* w = f.findChild<QLabel*>(q((*g)(p).objektnamn()))) {
                // isVisibleTo() takes in hidden parents up to the window, so a label on a page
                // that is not current counts as out of sight, whether or not the window itself is
                // shown. A label that is not found is passed over here because etiketterOchRamar()
                // reports it.
                EXPECT_EQ(w->isVisibleTo(&f), p == m.SSTab1.flik()) << (*g)(p).objektnamn();
            }
}

}  // namespace

void forvantaOverensstammelse(NyOverlast& m, const NyOverlastFonster& fonster)
{
    const Kontrollkatalog kat = katalog(m);
    knappar(kat, fonster);
    etiketterOchRamar(kat, fonster);
    kryssrutor(kat, fonster);
    alternativ(kat, fonster);
    kombinationsrutor(kat, fonster);
    textrutor(kat, fonster);
    flikar(m, fonster);
}

}  // namespace dim::test
