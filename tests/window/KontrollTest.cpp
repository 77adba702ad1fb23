// The control model: only a real change runs a handler, at once and nested inside whatever
// made the change; option groups clear their other members silently.
#include "window/Kontroll.h"
#include "window/Grupp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dim {
namespace {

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
    // A colour is a change for watchers but not a click, so only andringar rises, from 1 to 2; the
    // repeat is no change at all.
    k.setForgrundsfarg(255);
    k.setForgrundsfarg(255);
    EXPECT_EQ(klick, 1);
    EXPECT_EQ(andringar, 2);
}

TEST(Bevakning, BevakarenTystnarNarHandtagetForsvinner)
{
    Textruta r{"Luftkab"};
    int forsta = 0, andra = 0;
    // The optional lets the handle be destroyed in mid-test: "2" reaches both watchers, "3" only
    // the second, giving 1 and 2.
    std::optional<Bevakning> a(r.bevaka([&] { ++forsta; }));
    const Bevakning b = r.bevaka([&] { ++andra; });
    r.setText("2");
    a.reset();
    r.setText("3");
    EXPECT_EQ(forsta, 1);
    EXPECT_EQ(andra, 2);
}

TEST(Bevakning, FlyttatHandtagBevakarVidareOchAvslutaTystar)
{
    Kryssruta k{"Mark2"};
    int andringar = 0;
    Bevakning b = k.bevaka([&] { ++andringar; });
    // The move hands over the registration, so b can take a new watcher below without ending the
    // first.
    Bevakning flyttad = std::move(b);
    k.setVarde(1);
    b = k.bevaka([&] { andringar += 10; });
    // Move assignment ends the old registration before taking over the empty handle; if that
    // watcher lived on, the last change would add 10.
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
    std::optional<Bevakning> forsta, andra, tredje, ny;
    forsta = k.bevaka([&] {
        logg.push_back("forsta");
        // The list is in the middle of telling, so taBort only marks the entry; erasing it would
        // destroy the function that is running.
        forsta.reset();
    });
    andra = k.bevaka([&] {
        logg.push_back("andra");
        // Marked before the loop reaches it, so the third is skipped in this very round.
        tredje.reset();
        // Appended behind the others, the new watcher is still reached in the same round; the
        // guard keeps the next round from replacing it.
        if (!ny) ny = k.bevaka([&] { logg.push_back("ny"); });
    });
    tredje = k.bevaka([&] { logg.push_back("tredje"); });
    k.setVarde(1);
    EXPECT_EQ(logg, (std::vector<std::string>{"forsta", "andra", "ny"}));
    logg.clear();
    // The marked entries were erased when the first round ended, and resetting the empty tredje
    // again does nothing.
    k.setVarde(0);
    EXPECT_EQ(logg, (std::vector<std::string>{"andra", "ny"}));
}

TEST(Kontroll, HandlernKorGenastInneIDenSomAndrade)
{
    Textruta a{"Paraledn"}, b{"Luftkab"};
    std::vector<std::string> ordning;
    a.Change = [&] {
        ordning.push_back("a in");
        // b's handler has finished before setText returns, which puts "b 3" between the two
        // entries of a.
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
        k->setGrupp(g.alla());
        k->Click = [&klick, k] { klick.push_back(k->index()); };
    }
    g(0).valj();
    g(2).valj();
    // Already selected, so there is no third click; button 0, cleared by the line before, logs
    // none either.
    g(2).valj();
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
    k.setValtIndex(2);
    EXPECT_EQ(k.text(), ">2");
    // Items 0 to 2 exist, so -1 and 3 are both ignored: a selection cannot be cleared this way,
    // and the one click comes from index 2.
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
    // Page 0 is already showing, so of the three calls only the middle one counts.
    t.setFlik(0);
    t.setFlik(1);
    t.setFlik(1);
    EXPECT_EQ(klick, 1);
    EXPECT_EQ(t.flik(), 1);
}

// The model's copy of a value is written first: a watcher and the handler both find it
// already changed, and a value set again, a caption or a colour writes nothing.
TEST(Kontroll, VardebindningenHorAndringenForeBevakarenOchHandlern)
{
    Kryssruta kryss{"Mark1"};
    Textruta ruta{"Luftkab"};
    Kombinationsruta lista{"Antsteg"};
    Flikkontroll flik{"SSTab1"};
    Grupp<Alternativknapp> grupp{"MarkAvst", 0, 1};
    for (Alternativknapp* k : grupp.alla()) k->setGrupp(grupp.alla());
    for (const char* p : {"1", "2"}) lista.laggTill(p);

    std::vector<std::string> logg;
    std::string kopia;
    std::vector<Bevakning> bevakningar;
    // Ties a binding, a watcher and a handler to one control through the shared kopia: the log
    // shows the new value only if the binding ran before the other two.
    const auto folj = [&](Kontroll& k, std::function<void()>& handler, std::function<std::string()> varde) {
        k.bindVarde([&, varde] { kopia = varde(); });
        // The handle is stored outside the lambda, or the watching would end at once.
        bevakningar.push_back(k.bevaka([&, namn = k.objektnamn()] { logg.push_back(namn + " sedd " + kopia); }));
        handler = [&, namn = k.objektnamn()] { logg.push_back(namn + " hanterad " + kopia); };
    };
    folj(kryss, kryss.Click, [&] { return std::to_string(kryss.varde()); });
    folj(ruta, ruta.Change, [&] { return ruta.text(); });
    folj(lista, lista.Click, [&] { return std::to_string(lista.valtIndex()); });
    folj(flik, flik.Click, [&] { return std::to_string(flik.flik()); });
    for (int i : grupp.index())
        folj(grupp(i), grupp(i).Click, [&, i] { return std::to_string(i) + (grupp(i).vald() ? "+" : "-"); });

    kryss.setVarde(1);
    ruta.setText("4");
    lista.setValtIndex(1);
    flik.setFlik(1);
    grupp(0).valj();
    // Clears button 0 first: its binding and watcher run, giving "0-", but not its handler. Then
    // all three run for button 1.
    grupp(1).valj();
    EXPECT_EQ(logg,
              (std::vector<std::string>{"Mark1 sedd 1", "Mark1 hanterad 1", "Luftkab sedd 4", "Luftkab hanterad 4",
                                        "Antsteg sedd 1", "Antsteg hanterad 1", "SSTab1 sedd 1", "SSTab1 hanterad 1",
                                        "MarkAvst_0 sedd 0+", "MarkAvst_0 hanterad 0+", "MarkAvst_0 sedd 0-",
                                        "MarkAvst_1 sedd 1+", "MarkAvst_1 hanterad 1+"}));

    logg.clear();
    // A marker that a run of any binding would overwrite.
    kopia = "orörd";
    kryss.setVarde(1);
    ruta.setText("4");
    lista.setValtIndex(1);
    flik.setFlik(1);
    grupp(1).valj();
    // Colour and caption reach the watchers alone, which accounts for the two log entries with the
    // marker still in place.
    kryss.setForgrundsfarg(255);
    ruta.setCaption("Anhopning");
    EXPECT_EQ(kopia, "orörd");
    EXPECT_EQ(logg, (std::vector<std::string>{"Mark1 sedd orörd", "Luftkab sedd orörd"}));
}

}  // namespace
}  // namespace dim
