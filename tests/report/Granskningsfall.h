#pragma once
// The report of a started window drawn on a recording surface, and what the tests read
// back from it: the sketch above the lines, the lines from y 700 on.

#include "report/Inspelning.h"
#include "report/Rapport.h"
#include "report/Rapportform.h"
#include "tests/window/Fonster.h"
#include "window/Rapportfall.h"

#include <string>
#include <vector>

namespace dim::test {

// A line height that no font gives, so a position that ignores it shows.
inline constexpr int Radhojd = 230;

struct Textrad {
    Punkt plats;
    std::string text;
    friend bool operator==(const Textrad&, const Textrad&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Textrad& r) { return os << r.plats << " \"" << r.text << '"'; }
};

inline bool iSkissen(const Ritoperation& op) { return op.a.y < Rapportrader_Y && op.slag != Ritoperation::Slag::Rensa; }

// What the sketch drew: everything above the report lines.
inline std::vector<Ritoperation> skiss(const Inspelning& yta)
{
    std::vector<Ritoperation> ut;
    for (const Ritoperation& op : yta.operationer())
        if (iSkissen(op)) ut.push_back(op);
    return ut;
}

// The lines printed from y 700 on, each where it was printed.
inline std::vector<Textrad> textrader(const Inspelning& yta)
{
    std::vector<Textrad> ut;
    for (const Ritoperation& op : yta.operationer())
        if (op.slag == Ritoperation::Slag::Text && op.a.y >= Rapportrader_Y) ut.push_back({op.a, op.text});
    return ut;
}

inline std::vector<std::string> texter(const Inspelning& yta)
{
    std::vector<std::string> ut;
    for (const Textrad& r : textrader(yta)) ut.push_back(r.text);
    return ut;
}

class Granskning : public Fonster {
protected:
    Inspelning yta{Radhojd};

    void granska() { Granska(Forbered_Fallet_For_Rapport(f), f.decimaltecken(), yta); }
    void skrivUt()
    {
        const Utfall u = Forbered_Fallet_For_Rapport(f);
        yta.Rensa();
        Rita_Rapport(u, f.decimaltecken(), yta, Rapportform::Papper());
    }
    std::vector<std::string> rader() const { return texter(yta); }
    std::string sista() const { return rader().back(); }
    // The installation lines: after "Typ av ledning", before the total factor.
    std::vector<std::string> block() const
    {
        const std::vector<std::string> r = rader();
        std::vector<std::string> ut;
        bool inne = false;
        for (const std::string& rad : r) {
            if (rad.rfind("Total reduktionsfaktor: ", 0) == 0) break;
            if (inne) ut.push_back(rad);
            if (rad.rfind("Typ av ledning: ", 0) == 0) inne = true;
        }
        return ut;
    }
    // The installation box ticked alone.
    void endast(Kryssruta& ruta)
    {
        f.DirLuft(14).setVarde(0);
        ruta.setVarde(1);
    }
};

}  // namespace dim::test
