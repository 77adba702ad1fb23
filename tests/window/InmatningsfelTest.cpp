// Inputs the calculation does not take as typed are told to the user, and the calculation
// itself stays as lenient as it was. A temperature past the insulation's limit, which
// leaves no current value, is said in the method box's tooltip and in the report.
#include "tests/window/Fonster.h"
#include "window/Inmatningsregler.h"

namespace dim::test {
namespace {

struct Regelfall {
    const char* text;
    bool tal;    // a positive number: the area or the setting
    bool antal;  // a whole number of 1 or more: a count
};

TEST(Inmatningsregler, TalOchAntal)
{
    const Regelfall fall[] = {
        {"25", true, true},      {"2,5", true, false},     {"2.5", true, false},   {" 95 ", true, true},
        {"1 000", true, true},   {"1,0", true, true},      {"+3", true, true},     {"1e3", true, true},
        {"0,5", true, false},    {"abc", false, false},    {"-16", false, false},  {"", false, false},
        {"0", false, false},     {"x", false, false},      {"25abc", false, false}, {"1,2,3", false, false},
        {",", false, false},     {"1e", false, false},     {"1e999", false, false}, {"-1", false, false},
    };
    for (const auto& [text, tal, antal] : fall) {
        EXPECT_EQ(Talregel(text), tal ? "" : Talfel) << '"' << text << '"';
        EXPECT_EQ(Antalsregel(text), antal ? "" : Antalsfel) << '"' << text << '"';
    }
}

// Each of the five number boxes judges its own text, whoever sets it; the calculation reads
// it as before ("2,5" cables still give 2.5 times the current).
TEST_F(Fonster, VarjeTalrutaMarkerarSinText)
{
    for (Textruta* ruta : {&f.InmatnText, &f.Paraledn, &f.Luftkab, &f.Markkab, &f.Markror})
        EXPECT_EQ(ruta->fel(), "") << ruta->namn() << " marked at start";

    skriv(f.InmatnText, "abc");
    EXPECT_EQ(f.InmatnText.fel(), Talfel);
    skriv(f.InmatnText, "25");
    EXPECT_EQ(f.InmatnText.fel(), "");

    const std::string en = f.ResText.text();
    skriv(f.Paraledn, "2,5");
    EXPECT_EQ(f.Paraledn.fel(), Antalsfel);
    // The count is copied into the grouping boxes, which take the same mark.
    for (Textruta* ruta : {&f.Luftkab, &f.Markkab, &f.Markror}) EXPECT_EQ(ruta->fel(), Antalsfel) << ruta->namn();
    EXPECT_NE(f.ResText.text(), en) << "the calculation no longer reads 2,5 as before";
    skriv(f.Paraledn, "");
    EXPECT_EQ(f.Paraledn.fel(), Antalsfel);
    lamna(f.Paraledn);
    EXPECT_EQ(f.Paraledn.text(), "1");
    EXPECT_EQ(f.Paraledn.fel(), "");
    skriv(f.Luftkab, "x");
    EXPECT_EQ(f.Luftkab.fel(), Antalsfel);
    EXPECT_EQ(f.Paraledn.fel(), "");
}

int indexAv(const Kombinationsruta& lista, const std::string& post)
{
    const auto& poster = lista.poster();
    for (std::size_t i = 0; i < poster.size(); ++i)
        if (poster[i] == post) return static_cast<int>(i);
    ADD_FAILURE() << "no item " << post;
    return -1;
}

struct Temperaturfall {
    const char* namn;
    bool luft;         // the ladder in air stays ticked
    bool mark;         // directly in ground
    const char* luftTemp;
    const char* markTemp;
    int isol;
    const char* meddelande;  // "" where some variant gives a current value
};

class Temperaturgrans : public Fonster, public testing::WithParamInterface<Temperaturfall> {};

TEST_P(Temperaturgrans, SagsITooltipOchRapport)
{
    const Temperaturfall& c = GetParam();
    f.Isol.setValtIndex(c.isol);
    f.LuftTemp.setValtIndex(indexAv(f.LuftTemp, c.luftTemp));
    f.MarkTemp.setValtIndex(indexAv(f.MarkTemp, c.markTemp));
    if (!c.luft) f.DirLuft(14).setVarde(0);
    if (c.mark) f.Mark1.setVarde(1);
    const std::string meddelande = c.meddelande;
    EXPECT_EQ(f.Temperaturgrans(), meddelande);
    if (meddelande.empty()) {
        EXPECT_EQ(f.Forlsatt.tooltip(), "Visar typ av förläggning");
    } else {
        EXPECT_EQ(f.Forlsatt.text(), "");
        EXPECT_EQ(f.Stromv.text(), "0");
        EXPECT_EQ(f.Forlsatt.tooltip(), "Visar typ av förläggning\n" + meddelande);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Temperaturgrans,
    testing::Values(Temperaturfall{"PvcILuft", true, false, "61-65", "11-15", 0,
                                   "Inget strömvärde: temperaturen i luft är högre än PVC tål"},
                    Temperaturfall{"PvcVidGransen", true, false, "56-60", "11-15", 0, ""},
                    Temperaturfall{"PexILuft", true, false, "81-85", "11-15", 1,
                                   "Inget strömvärde: temperaturen i luft är högre än PEX/EPR tål"},
                    Temperaturfall{"PvcIMark", false, true, "26-30", "61-65", 0,
                                   "Inget strömvärde: temperaturen i mark är högre än PVC tål"},
                    Temperaturfall{"PvcILuftOchMark", true, true, "61-65", "61-65", 0,
                                   "Inget strömvärde: temperaturen i luft och i mark är högre än PVC tål"},
                    // The ground still gives a value: the air's limit stops nothing that matters.
                    Temperaturfall{"MarkenRaddar", true, true, "61-65", "11-15", 0, ""}),
    Namn<Temperaturfall>);

}  // namespace
}  // namespace dim::test
