// The control model: only a real change runs a handler, at once and nested inside whatever
// made the change; option groups clear their other members silently.
#include "window/Kontroll.h"
#include "window/Grupp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dim {
namespace {

// The first setVarde(1) runs Click and the watcher, and the repeat runs neither. A colour change
// reaches the watcher but not Click, so the totals are 1 click and 2 changes.
TEST(Kontroll, BaraEnVerkligAndringKorHandlernOchBevakaren)
{
    Kryssruta k{"Mark1"};
    int klick = 0, andringar = 0;
    k.Click = [&] { ++klick; };
    const Bevakning b = k.bevaka([&] { ++andringar; });
    k.setVarde(1);
    k.setVarde(1);
    EXPECT_EQ(klick, 1);
    EXPECT_EQ(andringar, 1);
    k.setForgrundsfarg(255);
    k.setForgrundsfarg(255);
    EXPECT_EQ(klick, 1);
    EXPECT_EQ(andringar, 2);
}

TEST(Bevakning, BevakarenTystnarNarHandtagetForsvinner)
{
    Textruta r{"Luftkab"};
    int forsta = 0, andra = 0;
    // The optional lets the test end this watcher halfway: reset() destroys the handle. The first
    // watcher then hears only "2", while the second hears both "2" and "3".
    std::optional<Bevakning> a(r.bevaka([&] { ++forsta; }));
    const Bevakning b = r.bevaka([&] { ++andra; });
    r.setText("2");
    a.reset();
    r.setText("3");
    EXPECT_EQ(forsta, 1);
    EXPECT_EQ(andra, 2);
}

// The counter tells the watchers apart: the moved one adds 1, the later one adds 10. If assigning
// the empty handle or calling avsluta() left a watcher alive, setVarde(0) would push the total
// past 1.
TEST(Bevakning, FlyttatHandtagBevakarVidareOchAvslutaTystar)
{
    Kryssruta k{"Mark2"};
    int andringar = 0;
    Bevakning b = k.bevaka([&] { ++andringar; });
    Bevakning flyttad = std::move(b);
    k.setVarde(1);
    b = k.bevaka([&] { andringar += 10; });
    b = Bevakning();  // the watcher it held ends
    flyttad.avsluta();
    k.setVarde(0);
    EXPECT_EQ(andringar, 1);
}

// A watcher that ends itself or another while the control tells of a change, and one
// added then: those still there are told, each exactly once.
TEST(Bevakning, BevakareSomAndrasUnderMeddelandet)
{
    Kryssruta k{"DirLuft", 13};
    std::vector<std::string> logg;
    // Declared before the lambdas that capture them by reference, and after k, so the handles are
    // destroyed before the control they watch.
    std::optional<Bevakning> forsta, andra, tredje, ny;
    forsta = k.bevaka([&] {
        logg.push_back("forsta");
        // Ends the watcher from inside its own callback, so the control has to cope with its list
        // changing while it is walking it.
        forsta.reset();
    });
    andra = k.bevaka([&] {
        logg.push_back("andra");
        tredje.reset();
        // The guard adds the new watcher once. Without it the second round would replace the
        // handle, and the log would no longer show one steady watcher.
        if (!ny) ny = k.bevaka([&] { logg.push_back("ny"); });
    });
    tredje = k.bevaka([&] { logg.push_back("tredje"); });
    k.setVarde(1);
    // "tredje" is missing because "andra" ended it before its turn, while "ny", added in the same
    // round, is still told.
    EXPECT_EQ(logg, (std::vector<std::string>{"forsta", "andra", "ny"}));
    logg.clear();
    k.setVarde(0);
    EXPECT_EQ(logg, (std::vector<std::string>{"andra", "ny"}));
}

// The write to b inside a's handler must finish b's handler before it returns. A queued handler
// would log "b 3" after "a ut".
TEST(Kontroll, HandlernKorGenastInneIDenSomAndrade)
{
    Textruta a{"Paraledn"}, b{"Luftkab"};
    std::vector<std::string> ordning;
    a.Change = [&] {
        ordning.push_back("a in");
        b.setText(a.text());
        ordning.push_back("a ut");
    };
    b.Change = [&] { ordning.push_back("b " + b.text()); };
    a.setText("3");
    EXPECT_EQ(ordning, (std::vector<std::string>{"a in", "b 3", "a ut"}));
}

TEST(Kontroll, LamnadRutaKorLostFocusAvenUtanAndring)
{
    Textruta r{"Luftkab"};
    int lamnad = 0, andrad = 0;
    r.LostFocus = [&] { ++lamnad; };
    r.Change = [&] { ++andrad; };
    r.tappaFokus();
    r.tappaFokus();
    EXPECT_EQ(lamnad, 2);
    EXPECT_EQ(andrad, 0);
}

TEST(Kontroll, AlternativgruppRensarDeAndraUtanDerasHandlers)
{
    Grupp<Alternativknapp> g{"MarkAvst", 0, 2};
    std::vector<int> klick;
    for (Alternativknapp* k : g.alla()) {
        // Each button gets the whole group, itself included, and has to know it before the first
        // valj() for the others to be cleared.
        k->setGrupp(g.alla());
        k->Click = [&klick, k] { klick.push_back(k->index()); };
    }
    g(0).valj();
    g(2).valj();
    g(2).valj();
    // Choosing 2 clears 0 without logging 0 again, and choosing 2 a second time is no change.
    EXPECT_EQ(klick, (std::vector<int>{0, 2}));
    EXPECT_FALSE(g(0).vald());
    EXPECT_FALSE(g(1).vald());
    EXPECT_TRUE(g(2).vald());
    EXPECT_EQ(g(2).objektnamn(), "MarkAvst_2");
}

TEST(Kontroll, KombinationsrutaValjerBaraEnPost)
{
    Kombinationsruta k{"Antsteg"};
    k.setCaption("1");
    int klick = 0;
    k.Click = [&] { ++klick; };
    k.setValtIndex(0);
    EXPECT_EQ(k.valtIndex(), -1) << "no items yet";
    EXPECT_EQ(k.text(), "1") << "the design text while nothing is selected";

    for (const char* p : {"1", "2", ">2"}) k.laggTill(p);
    // With three items the valid indexes are 0 to 2, so the later -1 and 3 leave the selection at
    // 2 and run no Click.
    k.setValtIndex(2);
    EXPECT_EQ(k.text(), ">2");
    k.setValtIndex(-1);
    k.setValtIndex(3);
    EXPECT_EQ(k.valtIndex(), 2);
    EXPECT_EQ(klick, 1);
}

TEST(Kontroll, FlikbyteKorBaraVidNySida)
{
    Flikkontroll t{"SSTab1"};
    int klick = 0;
    t.Click = [&] { ++klick; };
    // Page 0 is already showing, so this is no change; the one click comes from the first
    // setFlik(1).
    t.setFlik(0);
    t.setFlik(1);
    t.setFlik(1);
    EXPECT_EQ(klick, 1);
    EXPECT_EQ(t.flik(), 1);
}

}  // namespace
}  // namespace dim
