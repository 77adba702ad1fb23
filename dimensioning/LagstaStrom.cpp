#include "dimensioning/LagstaStrom.h"

#include "dimensioning/FastaStromvarden.h"
#include "dimensioning/Sokminne.h"
#include "dimensioning/Hangkabel.h"
#include "factors/AnhopningLuft.h"
#include "factors/AnhopningMark.h"
#include "factors/AnhopningRanna.h"
#include "factors/AnhopningStege.h"
#include "factors/Koefficienter.h"
#include "factors/TempFaktor.h"
#include "records/Listindex.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

namespace dim {
namespace {

// What counts as a current value at all: above 0 and below the no-result value. Every row's
// candidate and the corrected air winner pass the same test.
bool Ar_Strom(double c) { return c > 0 && c < Inget_Resultat; }

// Which box a candidate comes from; the record of the winner names it.
enum class Box { RorLuft, DirLuft, Mark1, Mark2 };

enum class Metod { A, B, C };
// Methods A and B offer a second variant ("A2", "B2"), taken for multi-core cables in the
// installations that have both.
enum class Variant { Bara_1, Tva_For_Flerledare };
enum class Kedja { Ingen, A, B, C };
enum class Faktor { Luft, Tak, Vagg };

// Cables in walls, cavities, channels and on surfaces. Of a chain only the first ticked
// box is evaluated: its boxes describe the same kind of installation.
struct Luftrad {
    Box box;
    int index;
    Metod metod;
    Variant variant;
    Kedja kedja;
    Faktor faktor;
};

constexpr Luftrad Luftrader[] = {
    {Box::RorLuft, 1, Metod::A, Variant::Tva_For_Flerledare, Kedja::A, Faktor::Luft},
    {Box::RorLuft, 2, Metod::A, Variant::Bara_1, Kedja::A, Faktor::Luft},
    {Box::DirLuft, 1, Metod::A, Variant::Bara_1, Kedja::A, Faktor::Luft},
    {Box::DirLuft, 2, Metod::A, Variant::Bara_1, Kedja::A, Faktor::Luft},
    {Box::DirLuft, 3, Metod::A, Variant::Bara_1, Kedja::A, Faktor::Luft},
    {Box::RorLuft, 3, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::RorLuft, 4, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::RorLuft, 7, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::DirLuft, 4, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::DirLuft, 5, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::DirLuft, 6, Metod::B, Variant::Bara_1, Kedja::B, Faktor::Luft},
    {Box::DirLuft, 7, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::DirLuft, 8, Metod::B, Variant::Tva_For_Flerledare, Kedja::B, Faktor::Luft},
    {Box::RorLuft, 5, Metod::B, Variant::Bara_1, Kedja::B, Faktor::Luft},
    {Box::RorLuft, 6, Metod::B, Variant::Bara_1, Kedja::B, Faktor::Luft},
    {Box::DirLuft, 9, Metod::C, Variant::Bara_1, Kedja::Ingen, Faktor::Luft},
    {Box::DirLuft, 10, Metod::C, Variant::Bara_1, Kedja::Ingen, Faktor::Tak},
    {Box::DirLuft, 11, Metod::C, Variant::Bara_1, Kedja::C, Faktor::Vagg},
    {Box::DirLuft, 12, Metod::C, Variant::Bara_1, Kedja::C, Faktor::Vagg},
};

// The coefficient procedures, by the method they belong to.
enum class Sats { A, B, C, D, E, F, G };
using Koeff_Procedur = Koefficientsats (*)(const Berakningstillstand&);
constexpr Koeff_Procedur Procedurer[] = {Koeff_A, Koeff_B, Koeff_C, Koeff_D, Koeff_E, Koeff_F, Koeff_G};

// The formulas compute from the 32-bit coefficients.
struct Koefficienter {
    float x1, y1, x2, y2;
};

Koefficienter Hamta(Koeff_Procedur koeff, const Berakningstillstand& t)
{
    const Koefficientsats k = koeff(t);
    return {static_cast<float>(k.x1), static_cast<float>(k.y1), static_cast<float>(k.x2), static_cast<float>(k.y2)};
}

bool Markerad(int v) { return v == 1; }

const Varde Ett = std::int16_t{1};

class Sokning {
public:
    Sokning(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, Sokminne& minne)
        : t_(t), fall_(fall), r_(r), minne_(minne)
    {
    }

    void kor()
    {
        aterstallFarger();
        faktorer(Steg::Luft, [&] { Korr_Anhopning_Luft(t_, fall_); });
        ingenVinnare();
        if (harLuftrader()) luftrader();
        hangkabel();
        ranna();
        stege();
        lufttemperatur();
        direktIMark();
        rorIMark();
        skrivStrom();
    }

private:
    using Steg = Sokminne::Steg;

    template <class Procedur>
    void faktorer(Steg steg, Procedur&& procedur)
    {
        minne_.faktorer(steg, t_, procedur);
    }

    float area() const { return t_.Kabelarea.somFlyt32(); }

    // The installations in walls, cavities, channels and on surfaces are for the cable types
    // before ALUS in the list and the conductor materials before AlMg.
    bool harLuftrader() const
    {
        return t_.Ledningstyp < Ledningstyp::Hangspiral_ALUS && t_.Ledarmaterial < Ledarmaterial::AlMg;
    }

    // The state before any candidate, and after a winner is dropped: no value, no method, no
    // record, and the factor rows A and B report, since they set none of their own.
    void ingenVinnare()
    {
        t_.Lagsta_Varde = Varde(static_cast<std::int16_t>(Inget_Resultat));
        r_.Forlsatt.clear();
        t_.Vald_RorLuft = t_.Vald_DirLuft = t_.Vald_Mark1 = t_.Vald_Mark2 = 0;
        t_.Tot_Faktor = t_.AFakt_Luft.somFlyt32();
        t_.Delfakt_Anh = t_.AFakt_Luft;
    }

    void aterstallFarger()
    {
        for (int i = 1; i <= 15; ++i) r_.DirLuft_Farg[i] = Farg_Normal;
        for (int i = 1; i <= 7; ++i) r_.RorLuft_Farg[i] = Farg_Normal;
        r_.Mark1_Farg = r_.Mark2_Farg = Farg_Normal;
    }

    // A candidate wins only when it is positive and strictly below the lowest so far, so
    // the first of equal values keeps its place.
    bool prova(double c, const char* etikett, Box box, int index)
    {
        if (!Ar_Strom(c) || !(c < t_.Lagsta_Varde.tal())) return false;
        t_.Lagsta_Varde = c;
        t_.Vald_RorLuft = t_.Vald_DirLuft = t_.Vald_Mark1 = t_.Vald_Mark2 = 0;
        const auto i = static_cast<std::int16_t>(index);
        switch (box) {
        case Box::RorLuft: t_.Vald_RorLuft = i; break;
        case Box::DirLuft: t_.Vald_DirLuft = i; break;
        case Box::Mark1: t_.Vald_Mark1 = 1; break;
        case Box::Mark2: t_.Vald_Mark2 = 1; break;
        }
        r_.Forlsatt = etikett;
        return true;
    }

    void vinnarfaktor(const Varde& faktor)
    {
        t_.Tot_Faktor = faktor.somFlyt32();
        t_.Delfakt_Anh = faktor;
    }

    bool arMarkerad(Box box, int index) const
    {
        return Markerad(box == Box::RorLuft ? fall_.RorLuft[index] : fall_.DirLuft[index]);
    }

    const Varde& faktor(Faktor f) const
    {
        switch (f) {
        case Faktor::Tak: return t_.AFakt_Tak;
        case Faktor::Vagg: return t_.AFakt_Vagg;
        case Faktor::Luft: break;
        }
        return t_.AFakt_Luft;
    }

    void luftrader()
    {
        if (!minne_.harRader()) {
            std::array<std::uint8_t, std::size(Luftrader)> valda{};
            const std::size_t antal = valjLuftrader(valda);
            minne_.behallRader(valda.data(), valda.data() + antal);
            for (std::size_t i = 0; i < antal; ++i) luftrad(Luftrader[valda[i]]);
            return;
        }
        for (const std::uint8_t* i = minne_.raderBorjan(); i != minne_.raderSlut(); ++i) luftrad(Luftrader[*i]);
    }

    // The ticked rows in their order, of a chain only the first ticked one.
    std::size_t valjLuftrader(std::array<std::uint8_t, std::size(Luftrader)>& valda) const
    {
        bool kedja_provad[4] = {};
        std::size_t antal = 0;
        for (std::size_t i = 0; i < std::size(Luftrader); ++i) {
            const Luftrad& rad = Luftrader[i];
            if (!arMarkerad(rad.box, rad.index)) continue;
            if (rad.kedja != Kedja::Ingen) {
                bool& provad = kedja_provad[static_cast<int>(rad.kedja)];
                if (provad) continue;
                provad = true;
            }
            valda[antal++] = static_cast<std::uint8_t>(i);
        }
        return antal;
    }

    void luftrad(const Luftrad& rad)
    {
        const Varde& f = faktor(rad.faktor);
        if (rad.metod == Metod::C) {
            const Koefficienter& k = koefficienter(Sats::C);
            if (prova(Stromvarde1(area(), k.x1, k.y1) * f.tal(), "C", rad.box, rad.index)) vinnarfaktor(f);
            return;
        }
        const bool variant2 = rad.variant == Variant::Tva_For_Flerledare && t_.Ledningstyp == Ledningstyp::Flerledare;
        const Koefficienter& k = koefficienter(rad.metod == Metod::A ? Sats::A : Sats::B);
        const double ref = variant2 ? Stromvarde1(area(), k.x2, k.y2) : Stromvarde1(area(), k.x1, k.y1);
        const char* etikett = rad.metod == Metod::A ? (variant2 ? "A2" : "A1") : (variant2 ? "B2" : "B1");
        prova(ref * f.tal(), etikett, rad.box, rad.index);
    }

    // Several rows of a pass take the same set for the same area; it is looked up once.
    const Koefficienter& koefficienter(Sats sats)
    {
        std::optional<Koefficienter>& k = koefficienter_[static_cast<std::size_t>(sats)];
        if (!k) k = Hamta(Procedurer[static_cast<std::size_t>(sats)], t_);
        return *k;
    }

    double tvaterm(Sats sats)
    {
        const Koefficienter& k = koefficienter(sats);
        return Stromvarde2(area(), k.x1, k.y1, k.x2, k.y2);
    }

    // Free air, trays and ladders take method E for multi-core and F for single-core cables;
    // other cable types have no candidate here.
    void eEllerF(const Varde& faktor, int index)
    {
        const bool flerledare = t_.Ledningstyp == Ledningstyp::Flerledare;
        if (!flerledare && t_.Ledningstyp != Ledningstyp::Enledare_Triangel &&
            t_.Ledningstyp != Ledningstyp::Enledare_Plan)
            return;
        const double c = tvaterm(flerledare ? Sats::E : Sats::F) * faktor.tal();
        if (prova(c, flerledare ? "E" : "F", Box::DirLuft, index)) vinnarfaktor(faktor);
    }

    // "hängkabel, isolator": free air, for every cable type.
    void hangkabel()
    {
        if (!Markerad(fall_.DirLuft[15])) return;
        switch (t_.Ledningstyp) {
        case Ledningstyp::Hangspiral_ALUS: {
            // The ALUS rating enters unreduced, so its factor before the temperature is 1.
            std::int16_t markning = 0;
            Strom_ALUS(t_.Kabelarea.tal(), markning);
            if (prova(markning, "F", Box::DirLuft, 15)) vinnarfaktor(Ett);
            break;
        }
        case Ledningstyp::Luftledning_Vagratt:
        case Ledningstyp::Luftledning_Lodratt:
            if (prova(luftledning(), "G", Box::DirLuft, 15)) vinnarfaktor(Ett);
            break;
        default: eEllerF(t_.AFakt_Luft, 15); break;
        }
    }

    double luftledning()
    {
        if (t_.Isoleringstyp != Isoleringstyp::Oisolerad) return tvaterm(Sats::G);
        std::int16_t markning = 0;
        const double a = t_.Kabelarea.tal();
        switch (t_.Ledarmaterial) {
        case Ledarmaterial::Cu_Cu: Strom_Cu(a, markning); break;
        case Ledarmaterial::Al_Cu:
        case Ledarmaterial::Al_Al: Strom_Al(a, markning); break;
        case Ledarmaterial::AlMg: Strom_AlMg(a, markning); break;
        case Ledarmaterial::FeAl: Strom_FeAl(a, markning); break;
        default: break;
        }
        return markning;
    }

    // AlMg and FeAl conductors have no candidate on trays or ladders.
    void rannaEllerStege(const Varde& grupp, int index)
    {
        if (t_.Ledarmaterial < Ledarmaterial::AlMg) eEllerF(grupp, index);
    }

    void ranna()
    {
        if (!Markerad(fall_.DirLuft[13])) return;
        faktorer(Steg::Ranna, [&] { LFakt_Ranna(t_, fall_, t_.Fakt_Ranna); });
        rannaEllerStege(t_.Fakt_Ranna, 13);
    }

    void stege()
    {
        if (!Markerad(fall_.DirLuft[14])) return;
        faktorer(Steg::Stege, [&] { LFakt_stege(t_, fall_, t_.Fakt_Stege); });
        rannaEllerStege(t_.Fakt_Stege, 14);
    }

    // Applied once, to the winner in air; ground candidates carry their own temperature. A
    // winner that the factor takes out of the current values (a band past the insulation's
    // limit gives 0, a cold band can lift it to 10000 A) is dropped, and the ground rows
    // compete as if no variant in air had given a candidate.
    void lufttemperatur()
    {
        faktorer(Steg::Temperatur, [&] { Temp_Faktor(t_, fall_); });
        if (!(t_.Lagsta_Varde.tal() < Inget_Resultat)) return;
        const double korrigerad = t_.Lagsta_Varde.tal() * t_.TFakt_Luft.tal();
        if (!Ar_Strom(korrigerad)) return ingenVinnare();
        t_.Lagsta_Varde = korrigerad;
        t_.Tot_Faktor = t_.TFakt_Luft.somFlyt32() * t_.Tot_Faktor;
    }

    // A ground candidate carries its grouping, temperature, resistivity and depth factors.
    // The reported factor is their product in 32 bits, like the air temperature step, so
    // both ways of winning round alike.
    void iMark(double ref, const Varde& grupp, const char* etikett, Box box)
    {
        const double c = ref * grupp.tal() * t_.TFakt_Mark.tal() * t_.VFakt_Mark.tal() * t_.DFakt_Mark.tal();
        if (!prova(c, etikett, box, 1)) return;
        t_.Tot_Faktor =
            grupp.somFlyt32() * t_.TFakt_Mark.somFlyt32() * t_.VFakt_Mark.somFlyt32() * t_.DFakt_Mark.somFlyt32();
        t_.Delfakt_Anh = grupp;
    }

    void direktIMark()
    {
        if (!Markerad(fall_.Mark1) || t_.Isoleringstyp >= Isoleringstyp::Oisolerad) return;
        faktorer(Steg::Mark, [&] { Korr_Anhopning_Mark(t_, fall_); });
        std::int16_t ref = 0;
        Strom_Mark(ref, t_.Kabelarea.tal(), t_.Ledarmaterial, t_.Isoleringstyp);
        iMark(ref, t_.AFakt_Mark, "D2", Box::Mark1);
    }

    void rorIMark()
    {
        if (!Markerad(fall_.Mark2) || t_.Isoleringstyp >= Isoleringstyp::Oisolerad) return;
        faktorer(Steg::Markror, [&] { Korr_Anhopning_Markror(t_, fall_); });
        iMark(tvaterm(Sats::D), Varde(t_.AFakt_Markror), "D1", Box::Mark2);
    }

    void skrivStrom()
    {
        r_.Stromv = "0";
        if (!(t_.Lagsta_Varde.tal() < Inget_Resultat)) return;
        // A 70 °C mineral cable within reach must stay cooler; the factor is not part of
        // the reported reduction.
        if (t_.Isoleringstyp == Isoleringstyp::Mineral_70 && Markerad(fall_.Isolberor))
            t_.Lagsta_Varde = t_.Lagsta_Varde.tal() * 0.9;
        const double hela = Strom_Per_Kabel(t_);
        // A winner of less than half an ampere shows 0 A, which reads as no result; a method
        // beside it would claim a rating there is not. Every other candidate was higher, so
        // none takes its place.
        if (hela == 0) return ingenVinnare();
        r_.Stromv = std::to_string(static_cast<long long>(hela));
        fargaVinnaren();
    }

    void fargaVinnaren()
    {
        if (t_.Vald_RorLuft > 0)
            r_.RorLuft_Farg[t_.Vald_RorLuft] = Farg_Vinnare;
        else if (t_.Vald_DirLuft > 0)
            r_.DirLuft_Farg[t_.Vald_DirLuft] = Farg_Vinnare;
        else if (t_.Vald_Mark1 > 0)
            r_.Mark1_Farg = Farg_Vinnare;
        else if (t_.Vald_Mark2 > 0)
            r_.Mark2_Farg = Farg_Vinnare;
    }

    Berakningstillstand& t_;
    const Kabelfall& fall_;
    Resultat& r_;
    Sokminne& minne_;
    std::array<std::optional<Koefficienter>, std::size(Procedurer)> koefficienter_{};
};

}  // namespace

double Strom_Per_Kabel(const Berakningstillstand& t)
{
    if (!(t.Lagsta_Varde.tal() < Inget_Resultat)) return 0;
    return static_cast<double>(static_cast<long long>(std::floor(t.Lagsta_Varde.tal() + 0.5)));
}

Indataandringar Lagsta_Strom_Andringar(const Berakningstillstand& t, const Kabelfall& fall)
{
    if (t.Uppstart == 1) return {};
    return Andringar_Hangkabel(t, fall);
}

Indataandringar Lagsta_Strom(Berakningstillstand& t, const Kabelfall& fall, Resultat& r)
{
    Sokminne engang(false);
    return Lagsta_Strom(t, fall, r, engang);
}

Indataandringar Lagsta_Strom(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, Sokminne& minne)
{
    if (t.Uppstart == 1) return {};
    // The forced inputs depend on nothing the pass computes, so they are known before it
    // starts; the window's nested calculation over the changed inputs gives the results.
    if (Indataandringar a = Andringar_Hangkabel(t, fall); !a.empty()) return a;
    Sokning(t, fall, r, minne).kor();
    return {};
}

}  // namespace dim
