/*
 * Builds the installation's tree from the rows' names and keeps it as indices into the project's
 * rows, with -1 standing for the top. The constructor lets the network builder resolve the names,
 * then links each row to its feeder, and sums the loads last because the sums read those links.
 * The walks afterwards use the links alone. A change of rows or names therefore needs a new tree,
 * while a changed load needs only raknaBelastning for its feeder.
 */
#include "document/Listtrad.h"

#include "common/Talformer.h"
#include "common/Talgrammatik.h"
#include "document/Kabelprojekt.h"
#include "network/Ledningsnat.h"

#include <cmath>

namespace dim {

Listtrad::Listtrad(const Kabelprojekt& projekt)
{
    const std::size_t n = projekt.rader().size();
    matare_.assign(n, -1);
    plats_.assign(n, 0);
    matade_.assign(n, {});
    belastning_.assign(n, std::nullopt);
    // The names alone decide where a row stands; the tree's figures are the document's.
    Natbyggare byggare;
    for (const Projektrad& rad : projekt.rader()) {
        const std::string matas = projekt.celltext(rad, Kolumn_Matas_Fran);
        Natrad r;
        r.Beteckning = rad.Beteckning;
        r.Matas_Fran = matas;
        byggare.laggTill(r);
    }
    const Ledningsnat nat = std::move(byggare).bygg();
    for (std::size_t i = 0; i < n; ++i) {
        const Natutfall u = nat.utfall(i);
        // A row on a loop stands at the top, so that the tree has an end.
        if (u.Matare && u.Fel != Natfel::Slinga) matare_[i] = static_cast<int>(*u.Matare);
    }
    // Rising index keeps the file's order among siblings. The place is the size before the row is
    // added, so a feeder's third row gets 2.
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<int>& syskon = matare_[i] < 0 ? topp_ : matade_[static_cast<std::size_t>(matare_[i])];
        plats_[i] = static_cast<int>(syskon.size());
        syskon.push_back(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < n; ++i) raknaBelastning(projekt, static_cast<int>(i));
}

void Listtrad::raknaBelastning(const Kabelprojekt& projekt, int rad)
{
    std::optional<double>& ut = belastning_[static_cast<std::size_t>(rad)];
    // Cleared first, so that the early returns leave no sum rather than the old one.
    ut.reset();
    if (matade(rad).empty()) return;
    double summa = 0;
    for (int b : matade(rad)) {
        const std::optional<double> ib =
            Las_Strikt_Tal(projekt.celltext(projekt.rad(b), Kolumn_Belastning), Talform::Decimaltal);
        // One missing, zero or negative load voids the whole sum: 10 and 16 give 26, but 10 and an
        // empty cell give none, so a partial sum is not taken for the full load.
        if (!ib || !(*ib > 0)) return;
        summa += *ib;
    }
    ut = summa;
}

const std::vector<int>& Listtrad::matade(int rad) const
{
    return rad < 0 ? topp_ : matade_[static_cast<std::size_t>(rad)];
}

int Listtrad::djup(int rad) const
{
    int d = 0;
    // Ends because the constructor gives a row on a loop no feeder.
    for (int m = matare(rad); m >= 0; m = matare(m)) ++d;
    return d;
}

std::vector<int> Listtrad::ordning() const
{
    std::vector<int> ut;
    ut.reserve(matare_.size());
    // Depth first, without recursion: a chain may be as long as the list.
    std::vector<std::pair<int, std::size_t>> stack{{-1, 0}};
    while (!stack.empty()) {
        auto& [rad, nasta] = stack.back();
        const std::vector<int>& barn = matade(rad);
        if (nasta == barn.size()) {
            stack.pop_back();
            continue;
        }
        // rad and nasta refer into the stack, so the step to the next child must come before
        // emplace_back, which may move the stack's memory.
        const int b = barn[nasta++];
        ut.push_back(b);
        stack.emplace_back(b, 0);
    }
    return ut;
}

std::vector<int> Listtrad::underliggande(int rad) const
{
    std::vector<int> ut;
    // Pushed in reverse so that the first child is taken first, which gives the same reading order
    // as ordning().
    std::vector<int> kvar(matade(rad).rbegin(), matade(rad).rend());
    while (!kvar.empty()) {
        const int b = kvar.back();
        kvar.pop_back();
        ut.push_back(b);
        const std::vector<int>& barn = matade(b);
        kvar.insert(kvar.end(), barn.rbegin(), barn.rend());
    }
    return ut;
}

std::string Belastningstext(double ampere)
{
    // A sum of decimals may miss a whole number by a rounding error, so anything within 1e-9 of
    // one is written without a decimal.
    const bool hel = std::abs(ampere - std::round(ampere)) < 1e-9;
    return (hel ? Hela(ampere) : En_Decimal(ampere, ',')) + " A";
}

}  // namespace dim
