// Start-up: the lists and their first selections, the state the user first sees, and the
// first calculation, with nothing of the calculations that ran before it left on display.
#include "records/Listindex.h"
#include "tests/window/Fonster.h"

#include <string>
#include <utility>
#include <vector>

namespace dim::test {
namespace {

using test::PrintTo;

using Poster = std::vector<std::string>;

// One expected list after start-up. valt counts from zero and is also used to look up the expected
// text in poster, so it must be a valid index there.
struct Lista {
    const char* namn;
    // A function rather than a reference, because the rows are built without a window; each test
    // passes in its own f.
    Kombinationsruta& (*ruta)(NyOverlast&);
    Poster poster;
    int valt;
};

// Turns a member name into a lambda without captures, which converts to the plain function pointer
// that Lista holds.
#define L(namn) [](NyOverlast& f) -> Kombinationsruta& { return f.namn; }

class Listor : public Fonster, public testing::WithParamInterface<Lista> {};

// Checks the items, the selected index and the shown text separately, so a right index over a
// wrong list still fails.
TEST_P(Listor, PosterOchVal)
{
    const Kombinationsruta& k = GetParam().ruta(f);
    EXPECT_EQ(k.poster(), GetParam().poster);
    EXPECT_EQ(k.valtIndex(), GetParam().valt);
    EXPECT_EQ(k.text(), GetParam().poster[static_cast<std::size_t>(GetParam().valt)]);
}

const Poster Antal{"1", "2", ">2"};

// The bare numbers are zero-based places: 4 in LuftTemp is "26-30", 4 in MarkTemp is "11-15" and 2
// in Resistiv is "1,0". The order of the items matters as much as their wording, since the
// selection is stored as an index.
INSTANTIATE_TEST_SUITE_P(
    Start, Listor,
    testing::Values(
        Lista{"Ledning", L(Ledning),
              {"Flerledare", "Enledare triangel", "Enledare plan", "Hängspiral ALUS", "Luftledn. vågrätt",
               "Luftledn. lodrätt"},
              Ledningstyp::Flerledare},
        Lista{"Material", L(Material), {"Cu/Cu", "Al/Cu", "Al/Al", "AlMg/", "FeAl/"}, Ledarmaterial::Cu_Cu},
        Lista{"Isol", L(Isol), {"PVC", "PEX/EPR", "Mineral 70°C", "Mineral 105°C", "Oisolerad"}, Isoleringstyp::PVC},
        Lista{"LuftTemp", L(LuftTemp),
              {"<11", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45", "46-50", "51-55", "56-60",
               "61-65", "66-70", "71-75", "76-80", "81-85", "86-90", "91-95"},
              4},
        Lista{"MarkTemp", L(MarkTemp),
              {"<-4", "-4-0", "1-5", "6-10", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45",
               "46-50", "51-55", "56-60", "61-65", "66-70", "71-75", "76-80"},
              4},
        Lista{"Resistiv", L(Resistiv), {"0,5", "0,8", "1,0", "1,5", "2,0", "2,5", "3,0"}, 2},
        Lista{"ForlDjup", L(ForlDjup), {"0,25-0,7", "0,71-0,9", "0,91-1,1", "1,11-1,3"}, 0},
        Lista{"Antrann", L(Antrann), Antal, 0}, Lista{"Antsteg", L(Antsteg), Antal, 0},
        Lista{"InmatnBox", L(InmatnBox),
              {"Individuell säkring", "Gemensam säkring", "Dvärgbrytare", "MCCB", "Effektbrytare"},
              Skyddstyp::Individuell_Sakring}),
    Namn<Lista>);

#undef L

// The names that the rules and the calculation use for the list indexes name the items
// that the lists show at those places.
TEST_F(Fonster, ListindexensNamnPekarPaSinaPoster)
{
    // The pairs hold references, so the lists read here are the window's own after start-up and
    // not copies.
    const std::pair<const Kombinationsruta&, std::vector<std::pair<int, std::string>>> listor[] = {
        {f.Ledning,
         {{Ledningstyp::Flerledare, "Flerledare"},
          {Ledningstyp::Enledare_Triangel, "Enledare triangel"},
          {Ledningstyp::Enledare_Plan, "Enledare plan"},
          {Ledningstyp::Hangspiral_ALUS, "Hängspiral ALUS"},
          {Ledningstyp::Luftledning_Vagratt, "Luftledn. vågrätt"},
          {Ledningstyp::Luftledning_Lodratt, "Luftledn. lodrätt"}}},
        {f.Material,
         {{Ledarmaterial::Cu_Cu, "Cu/Cu"},
          {Ledarmaterial::Al_Cu, "Al/Cu"},
          {Ledarmaterial::Al_Al, "Al/Al"},
          {Ledarmaterial::AlMg, "AlMg/"},
          {Ledarmaterial::FeAl, "FeAl/"}}},
        {f.Isol,
         {{Isoleringstyp::PVC, "PVC"},
          {Isoleringstyp::PEX_EPR, "PEX/EPR"},
          {Isoleringstyp::Mineral_70, "Mineral 70°C"},
          {Isoleringstyp::Mineral_105, "Mineral 105°C"},
          {Isoleringstyp::Oisolerad, "Oisolerad"}}},
        {f.InmatnBox,
         {{Skyddstyp::Individuell_Sakring, "Individuell säkring"},
          {Skyddstyp::Gemensam_Sakring, "Gemensam säkring"},
          {Skyddstyp::Dvargbrytare, "Dvärgbrytare"},
          {Skyddstyp::MCCB, "MCCB"},
          {Skyddstyp::Effektbrytare, "Effektbrytare"}}},
    };
    for (const auto& [lista, namn] : listor) {
        // The loop below looks only at the indexes that have names. Comparing the sizes also
        // catches an item added to the list without a name here.
        EXPECT_EQ(lista.poster().size(), namn.size()) << lista.namn();
        for (const auto& [index, post] : namn) EXPECT_EQ(lista.post(index), post) << lista.namn() << " " << index;
    }
    EXPECT_EQ(f.Ledning.post(Inget_Val), "") << "nothing selected names no item";
}

// Start-up replaces several design texts: the window title, both labels and the input, which goes
// from "10" to "25". UtformningTest.cpp holds the values from before, so a deliberate change to
// one of these may need both files.
TEST_F(Fonster, FonstretSidanOchInmatningen)
{
    EXPECT_EQ(f.Fonster.caption(), "Dimensionering av lågspänningsledning");
    EXPECT_EQ(f.SSTab1.flik(), 0);
    EXPECT_EQ(f.Label8.caption(), "Ange kabelarean mm²:");
    EXPECT_EQ(f.Label9.caption(), "Strömvärde A:");
    EXPECT_EQ(f.InmatnText.text(), "25");
    // The text in the box and the number the calculation works with are separate values; this
    // checks that "25" has reached T as 25.0.
    EXPECT_EQ(f.T.Kabelarea.tal(), 25.0);
    // The flag must be back at 0 here. StartLogg below sees it as 1 while the lists and ticks are
    // being set.
    EXPECT_EQ(f.T.Uppstart, 0);
    EXPECT_EQ(f.T.Ledningstyp, Ledningstyp::Flerledare);
    EXPECT_EQ(f.T.Ledarmaterial, Ledarmaterial::Cu_Cu);
    EXPECT_EQ(f.T.Isoleringstyp, Isoleringstyp::PVC);
    EXPECT_FALSE(f.Isolberor.synlig());
}

// The counts keep their design value "1", but the four captions differ from the design, where the
// first one, for example, ends in "kablar/trefaskretsar:".
TEST_F(Fonster, AntalOchAnhopning)
{
    for (const Textruta* r : {&f.Paraledn, &f.Luftkab, &f.Markkab, &f.Markror}) EXPECT_EQ(r->text(), "1") << r->namn();
    EXPECT_EQ(f.Anhop(0).caption(), "Antal parallella kablar");
    EXPECT_EQ(f.Anhop(1).caption(), "Anhopning av kablar");
    EXPECT_EQ(f.Anhop(2).caption(), "Anhopning av kablar");
    EXPECT_EQ(f.Anhop(3).caption(), "Anhopning av rör");
}

TEST_F(Fonster, BaraStegenIkryssadOchDessKontrollerSynliga)
{
    // Both groups count from 1, and 14 is the ladder, the single installation choice ticked from
    // the start.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.DirLuft(i).varde(), i == 14 ? 1 : 0) << "DirLuft(" << i << ")";
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.RorLuft(i).varde(), 0) << "RorLuft(" << i << ")";
    EXPECT_EQ(f.Mark1.varde(), 0);
    EXPECT_EQ(f.Mark2.varde(), 0);

    // Shown by the tick's own handler, not by a procedure of the last steps.
    for (const Kontroll* k : {static_cast<Kontroll*>(&f.Stegavst(0)), static_cast<Kontroll*>(&f.Stegavst(1)),
                              static_cast<Kontroll*>(&f.Stegant), static_cast<Kontroll*>(&f.Antsteg)})
        EXPECT_TRUE(k->synlig()) << k->objektnamn();
    // Choosing one button clears the rest of its group, so exactly one of the two spacings may be
    // set.
    EXPECT_TRUE(f.Stegavst(0).vald());
    EXPECT_FALSE(f.Stegavst(1).vald());
}

// Hidden does not mean empty: the tray count and both ground spacings already hold their first
// choice, ready for when their tick shows them.
TEST_F(Fonster, RannorOchMarkDolda)
{
    // The casts give the braced list one element type. Labels, option buttons and boxes are
    // different classes, and the loop could not deduce a type from a mix of pointers.
    for (const Kontroll* k :
         {static_cast<Kontroll*>(&f.Rannlok(0)), static_cast<Kontroll*>(&f.Rannlok(1)),
          static_cast<Kontroll*>(&f.Rannavst(0)), static_cast<Kontroll*>(&f.Rannavst(1)),
          static_cast<Kontroll*>(&f.Rannant), static_cast<Kontroll*>(&f.Antrann), static_cast<Kontroll*>(&f.Anhop(2)),
          static_cast<Kontroll*>(&f.Markkab), static_cast<Kontroll*>(&f.Mavstand),
          static_cast<Kontroll*>(&f.Anhop(3)), static_cast<Kontroll*>(&f.Markror),
          static_cast<Kontroll*>(&f.Roravstand)})
        EXPECT_FALSE(k->synlig()) << k->objektnamn();
    EXPECT_EQ(f.Antrann.text(), "1");
    EXPECT_TRUE(f.MarkAvst(0).vald());
    EXPECT_TRUE(f.RorAvst(0).vald());
}

// One multi-core Cu PVC cable of 25 mm² on one ladder, 26-30 °C, an individual fuse:
// method E, S >= 17: 12.9 * 25^0.64 = 12.9 * 7.8466 = 101.22 A; one cable alone on its
// ladder has the factor 1 and the band 26-30 °C the temperature factor 1, so 101 A.
// The largest fuse for 101 A: 101 < 110 gives 80 A.
TEST_F(Fonster, ForstaResultatet)
{
    // The factor is the product of the grouping and temperature factors, 1 times 1, shown with
    // three decimals and a decimal comma. The two spaces before 80 are part of the expected text.
    EXPECT_EQ(visat(f), (Resultattexter{"E", "1,000", "101", "101 A", "Max säkr =  80 A"}));
    // The winning installation is marked by colour alone, so each box is checked: 14 must have the
    // winner's colour and the others must be back at normal.
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(f.DirLuft(i).forgrundsfarg(), i == 14 ? Farg_Vinnare : Farg_Normal) << "DirLuft(" << i << ")";
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.RorLuft(i).forgrundsfarg(), Farg_Normal) << "RorLuft(" << i << ")";
    EXPECT_EQ(f.Mark1.forgrundsfarg(), Farg_Normal);
    EXPECT_EQ(f.Mark2.forgrundsfarg(), Farg_Normal);
    EXPECT_EQ(f.T.Vald_DirLuft, 14);
    forvantaEnHelBerakning();
}

// Every write into a result box or a box colour during start-up, with the start-up flag
// as it stood and the number of calculations run so far.
struct Skrivning {
    std::string ruta;
    std::string text;
    // Tells which of the two values counts: a text entry carries the colour 0, and a colour entry
    // carries an empty text.
    bool arFarg;
    std::uint32_t farg;
    int uppstart;
    int berakning;
};

// Builds on the window that has not yet been started, so that the watchers can be attached before
// Form_Load makes its first write.
class StartLogg : public Utformat {
protected:
    // Must stay above bevakningar. Members are destroyed in reverse order, so the watchers end
    // before the log they write to disappears.
    std::vector<Skrivning> logg;
    std::vector<Bevakning> bevakningar;

    void SetUp() override
    {
        // The loop pointer is captured by value; by reference it would dangle once the loop had
        // ended, and the callbacks run later than that.
        for (Textruta* r : {&f.Forlsatt, &f.RedtionFaktor, &f.Stromv, &f.ResText, &f.StromInst})
            bevakningar.push_back(r->bevaka([this, r] { skrev(r->namn(), r->text(), false, 0); }));
        std::vector<Kryssruta*> rutor = f.DirLuft.alla();
        for (Kryssruta* k : f.RorLuft.alla()) rutor.push_back(k);
        rutor.push_back(&f.Mark1);
        rutor.push_back(&f.Mark2);
        // A watcher hears of any change to its control, not only of colour. A tick therefore also
        // logs an entry, with the colour the box has at that moment.
        for (Kryssruta* k : rutor)
            bevakningar.push_back(k->bevaka([this, k] { skrev(k->objektnamn(), "", true, k->forgrundsfarg()); }));
        // Has to come last: a write made before the watchers are in place would be missing from
        // the log, and the test would pass without having seen it.
        f.Form_Load();
    }

    // Watchers run at once, inside the write, so the flag and the count read here are those in
    // force when the control changed.
    void skrev(const std::string& ruta, const std::string& text, bool arFarg, std::uint32_t farg)
    {
        logg.push_back({ruta, text, arFarg, farg, f.T.Uppstart, f.Antal_Berakningar()});
    }
};

// Splits the log by the start-up flag. Entries made with the flag at 1 may hold no result, and
// entries made after it was cleared must all belong to the last calculation.
TEST_F(StartLogg, IngenBerakningForeDenSistaLamnarSparIResultatet)
{
    int skrivningarUnderUppstart = 0;
    // Read after start-up, so it is the final count. A write with the flag cleared but a lower
    // number would mean that more than one calculation ran after the flag went down.
    const int sista = f.Antal_Berakningar();
    for (const Skrivning& s : logg) {
        if (s.uppstart != 1) {
            EXPECT_EQ(s.berakning, sista) << s.ruta << ": written with the start-up flag cleared before the last step";
            continue;
        }
        ++skrivningarUnderUppstart;
        // The search does nothing during start-up: no method, no current value, no red box.
        EXPECT_NE(s.ruta, "Forlsatt");
        EXPECT_NE(s.ruta, "Stromv");
        if (s.arFarg) {
            EXPECT_EQ(s.farg, Farg_Normal) << s.ruta;
        }
        // Zeros are allowed and other digits are not: a text like "0,000" passes, while "101 A" or
        // "80 A" would be a result left by a calculation run too early.
        EXPECT_EQ(s.text.find_first_of("123456789"), std::string::npos) << s.ruta << " \"" << s.text << "\"";
    }
    // The handlers' calculations did write during start-up; the check above saw them.
    EXPECT_GT(skrivningarUnderUppstart, 0);

    // Each result box was last written by the calculation of the last step.
    for (const char* ruta : {"Forlsatt", "RedtionFaktor", "Stromv", "ResText", "StromInst"}) {
        // Points into logg, which is safe to keep because nothing is added to the log during this
        // loop.
        const Skrivning* senast = nullptr;
        // Runs through the whole log without stopping, so the last matching entry is the one that
        // remains.
        for (const Skrivning& s : logg)
            if (!s.arFarg && s.ruta == ruta) senast = &s;
        // ASSERT and not EXPECT, because the next lines read through the pointer. A box that was
        // never written stops the test here.
        ASSERT_NE(senast, nullptr) << ruta;
        EXPECT_EQ(senast->uppstart, 0) << ruta;
        EXPECT_EQ(senast->berakning, sista) << ruta;
    }
}

}  // namespace
}  // namespace dim::test
