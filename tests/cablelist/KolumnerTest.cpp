// The list's columns as the field table describes them: every field a column under its
// heading and short name, in the table's order, each cell read into the row and written back
// from the case as the same text; and the heading row of a new list as it has always been.
#include "cablelist/Kolumner.h"
#include "cablelist/Radfall.h"
#include "cablelist/Rubriker.h"
#include "records/Kabelfalt.h"

#include <gtest/gtest.h>

namespace dim::test {
namespace {

TEST(Kolumner, VarjeFaltArEnKolumnITabellensOrdning)
{
    const Kolumner kolumner;
    const std::vector<Kolumn>& alla = kolumner.alla();
    ASSERT_EQ(alla.size(), Kabelfalten.size() + 2);
    EXPECT_EQ(alla.front().rubrik, Kolumn_Beteckning);
    EXPECT_EQ(alla.back().rubrik, Kolumn_Anteckning);
    for (std::size_t i = 0; i < Kabelfalten.size(); ++i) {
        const Kabelfalt& f = Kabelfalten[i];
        EXPECT_EQ(alla[i + 1].rubrik, f.rubrik);
        EXPECT_EQ(alla[i + 1].kortnamn, f.namn);
        EXPECT_EQ(kolumner.hitta(f.rubrik), &alla[i + 1]);
        if (!f.namn.empty()) {
            EXPECT_EQ(kolumner.hitta(f.namn), &alla[i + 1]) << f.namn;
        }
    }
}

// A cell read into a row sets that field alone; the case it reaches writes the cell back.
TEST(Kolumner, VarjeCellLasesTillSittFaltOchSkrivsTillbakaLika)
{
    const Kolumner kolumner;
    for (const Kabelfalt& f : Kabelfalten) {
        const Kolumn& k = *kolumner.hitta(f.rubrik);
        std::vector<std::string> celler;
        if (f.slag == Faltslag::Lista)
            for (std::string_view p : f.poster) celler.emplace_back(p);
        else if (f.slag == Faltslag::Forlaggning)
            celler = {"DirLuft14", "DirLuft13+RorLuft3+Mark1", "Mark2", Ingen_Forlaggning.data()};
        else
            celler = {"1", "[]", "[ 1 ]"};
        for (const std::string& cell : celler) {
            Radval val;
            ASSERT_EQ(k.las(k.rubrik, cell, val), "") << f.rubrik << " " << cell;
            if (f.slag == Faltslag::Forlaggning) {
                EXPECT_TRUE(val.satta.none()) << cell;
                EXPECT_TRUE(val.Forlaggning) << cell;
            } else {
                EXPECT_EQ(val.satta.count(), 1u) << f.rubrik << " " << cell;
                EXPECT_TRUE(val.har(f)) << f.rubrik << " " << cell;
                EXPECT_FALSE(val.Forlaggning) << f.rubrik;
            }
            // The boxes are ticked on the case by their rules.
            const Kabelfall fall = f.slag == Faltslag::Forlaggning ? Mata_In(val).fall : val.varden;
            EXPECT_EQ(k.skriv(fall), cell) << f.rubrik;
        }
    }
}

// A value no field takes is the row's error, naming the column as the file heads it.
TEST(Kolumner, EttVardeSomFaltetInteTarNamnerKolumnen)
{
    const Kolumner kolumner;
    for (const Kabelfalt& f : Kabelfalten) {
        if (f.slag == Faltslag::Text && !f.antal) continue;  // the typed number: see Talceller
        if (f.slag == Faltslag::Namn) continue;              // any text names a row
        const std::string cell = f.slag == Faltslag::Villkorstal ? "0" : f.slag == Faltslag::Text ? "2,5" : "okänd";
        Radval val;
        const std::string fel = kolumner.hitta(f.rubrik)->las("Min rubrik", cell, val);
        EXPECT_EQ(fel.rfind("Min rubrik: ", 0), 0u) << f.rubrik << ": " << fel;
        EXPECT_NE(fel.find(cell), std::string::npos) << f.rubrik << ": " << fel;
    }
    Radval val;
    EXPECT_EQ(kolumner.hitta("Cosfi")->las("cos φ", "1,01", val), "cos φ: ”1,01” ska vara större än 0 och högst 1.");
    EXPECT_EQ(kolumner.hitta("Cosfi")->las("cos φ", "1", val), "");
}

TEST(Kolumner, RubrikradenIEnNyLista)
{
    const Kolumner kolumner;
    std::string rad;
    for (const Kolumn& k : kolumner.alla()) rad += (rad.empty() ? "" : ";") + k.rubrik;
    EXPECT_EQ(rad, "Beteckning;Sida;Area eller inställning;Skydd;Kabeltyp;Material;Isolering;Beröring;Parallella;"
                   "Lufttemperatur;Anhopning luft;Förläggning;Rännor läge;Rännor avstånd;Antal rännor;Stegar avstånd;"
                   "Antal stegar;Marktemperatur;Värmeresistivitet;Förläggningsdjup;Anhopning mark;Avstånd mark;"
                   "Anhopning rör;Avstånd rör;Matas från;Längd;Nät;Belastningsström;cos φ;Ik1 min;Ik3 max;Krets;"
                   "Utlösningstid;Karakteristik;Momentan utlösning;I²t;Brytförmåga;Valt skydd;Max spänningsfall;"
                   "Anteckning");
}

}  // namespace
}  // namespace dim::test
