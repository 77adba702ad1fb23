/*
 * Collects rows into nodes and links them into a tree whose figures add up from the supply
 * downwards. laggTill stores each row's own share; bygg then resolves the feeder names, gathers
 * the fed rows under each feeder and walks down from the rows without a feeder, and last deals
 * with the loops that those walks cannot reach. The order matters: behandla reads the feeder's
 * finished node, and the walk needs the links from knytMatade. The marks in besokt are shared by
 * the walks and the loop search, so that no row is worked out twice.
 */
#include "network/Ledningsnat.h"

#include "network/Natlager.h"

#include "network/Natkonstanter.h"

#include <algorithm>
#include <cmath>

namespace dim {
namespace {

// A figure of the supply carries down only as a current above 0.
bool arStrom(double a) { return std::isfinite(a) && a > 0; }

// The first shortage found is the one reported: a row without both length and area gives Langd. A
// length of 0 is accepted because it is only multiplied, but the area is a divisor and must be
// above 0.
Brist bristPa(const Natrad& rad)
{
    if (!rad.Langd || !std::isfinite(*rad.Langd) || !(*rad.Langd >= 0)) return Brist::Langd;
    if (!rad.Area || !std::isfinite(*rad.Area) || !(*rad.Area > 0)) return Brist::Area;
    if (!rad.Har_Stromvarde) return Brist::Stromvarde;
    // Written as a negation so that a NaN fails as well; 2.5 fails the second test, since its
    // floor is 2.
    if (!(rad.Parallella >= 1) || rad.Parallella != std::floor(rad.Parallella)) return Brist::Parallella;
    if (rad.Utanfor) return Brist::Utanfor;
    return Brist::Ingen;
}

}  // namespace

// Looks names up by binary search in a sorted list of row numbers, so a long list does not need a
// full scan per row. Rows without a name are left out of it and can feed nothing.
void Natbyggare::Lager::losNamn()
{
    std::vector<std::uint32_t> namngivna;
    for (std::size_t i = 0; i < antal; ++i)
        if (nod(i).namnLangd > 0) namngivna.push_back(static_cast<std::uint32_t>(i));
    std::sort(namngivna.begin(), namngivna.end(), [this](std::uint32_t a, std::uint32_t b) {
        const std::string_view na = nod(a).namn(), nb = nod(b).namn();
        return na != nb ? na < nb : a < b;
    });
    const auto fore = [this](std::uint32_t a, std::string_view namn) { return nod(a).namn() < namn; };
    const auto efter = [this](std::string_view namn, std::uint32_t a) { return namn < nod(a).namn(); };
    for (std::size_t i = 0; i < antal; ++i) {
        Natnod& n = nod(i);
        if (n.matareLangd == 0) continue;
        const std::string_view sokt = n.matasFran();
        const auto forsta = std::lower_bound(namngivna.begin(), namngivna.end(), sokt, fore);
        // The width of the range of equal names decides: none is an unknown name, one is the
        // feeder, more is ambiguous. A row whose name is not resolved gets no matare, so bygg
        // walks it as a starting row, and its fault stays with it.
        const auto slut = std::upper_bound(forsta, namngivna.end(), sokt, efter);
        if (forsta == slut)
            n.fel = Natfel::Okant_Namn;
        else if (slut - forsta > 1)
            n.fel = Natfel::Dubbelt_Namn;
        else
            n.matare = static_cast<std::int32_t>(*forsta);
    }
}

// Packs the fed rows of all feeders into one array by counting first and placing afterwards. With
// rows 1 and 2 fed from row 0, and row 3 from row 1, the counts are 2, 1, 0, 0, the first places
// 0, 2, 3, 3 and the array 1, 2, 3.
void Natbyggare::Lager::knytMatade()
{
    for (std::size_t i = 0; i < antal; ++i)
        if (nod(i).matare >= 0) ++nod(static_cast<std::size_t>(nod(i).matare)).antalMatade;
    std::uint32_t plats = 0;
    for (std::size_t i = 0; i < antal; ++i) {
        nod(i).forstaMatad = plats;
        plats += nod(i).antalMatade;
        // Set back to 0 because the last pass uses it as its write position, and it ends at the
        // full count again.
        nod(i).antalMatade = 0;
    }
    matade.assign(plats, 0);
    for (std::size_t i = 0; i < antal; ++i) {
        if (nod(i).matare < 0) continue;
        Natnod& m = nod(static_cast<std::size_t>(nod(i).matare));
        matade[m.forstaMatad + m.antalMatade++] = static_cast<std::uint32_t>(i);
    }
}

// The row's state from its feeder's, which is already decided; then its end figures.
void Natbyggare::Lager::behandla(std::size_t i)
{
    Natnod& n = nod(i);
    // A starting row is its own point of connection; a fed row takes over its feeder's below, so
    // the number travels down unchanged.
    n.anslutningspunkt = static_cast<std::uint32_t>(i);
    if (n.fel != Natfel::Inget) {
        n.lage = Radlage::Fel;
        return;
    }
    if (n.matare < 0) {
        n.lage = Radlage::Kontrollerad;
        if (n.har(Natnod::Ik1_Angiven) && arStrom(n.ik1)) n.flaggor |= Natnod::Z0_Kand;
        if (n.har(Natnod::Ik3_Angiven) && arStrom(n.ik3Matning)) n.flaggor |= Natnod::Ik3_Kand;
    } else {
        const Natnod& m = nod(static_cast<std::size_t>(n.matare));
        n.djup = m.djup + 1;
        n.anslutningspunkt = m.anslutningspunkt;
        // Factor 2 is single-phase and 1 is three-phase, so only a three-phase row under a
        // single-phase one is refused here.
        if (n.fasfaktor == 1 && m.fasfaktor == 2)
            n.fel = Natfel::Annat_Nat;
        else if (n.har(Natnod::Ik1_Angiven))
            n.fel = Natfel::Ik1_Pa_Matad;
        else if (n.har(Natnod::Ik3_Angiven))
            n.fel = Natfel::Ik3_Pa_Matad;
        if (n.fel != Natfel::Inget) {
            n.lage = Radlage::Fel;
            return;
        }
        switch (m.lage) {
        case Radlage::Fel:
            n.lage = Radlage::Ej_Dimensionerad;
            n.orsaksrad = n.matare;
            return;
        case Radlage::Ej_Dimensionerad:
        case Radlage::Ej_Kontrollerad:
            n.lage = m.lage;
            // Passes on the row first at fault instead of the nearest feeder, so the whole branch
            // points at the same cause.
            n.orsaksrad = m.orsaksrad;
            return;
        case Radlage::Kontrollerad: break;
        }
        // A shortage does not stop the row that has it, only the rows it feeds, since they would
        // start from its missing end figures.
        if (m.brist != Brist::Ingen) {
            n.lage = Radlage::Ej_Kontrollerad;
            n.orsaksrad = n.matare;
            return;
        }
        n.lage = Radlage::Kontrollerad;
        n.flaggor |= m.flaggor & (Natnod::Z0_Kand | Natnod::Ik3_Kand);
        n.ik3Matning = m.ik3Matning;
    }
    // Until here z, r, x and u hold the row's own share, and below they become totals from the
    // supply. Running this twice on one node would add the feeder twice; andraGren makes a new
    // node first for that reason.
    if (n.brist != Brist::Ingen) return;
    const Start s = start(i);
    // A feeder ending at 0.20 Ω and an own share of 0.04 Ω give 0.24 Ω. Without a known Z0 the
    // node keeps only its own share, so z must not be read as a total unless the flag is set.
    if (s.z0) n.z = *s.z0 + n.z;
    n.r = s.r + n.r;
    n.x = s.x + n.x;
    n.u = s.u + n.u;
}

// Preorder from one row that has no feeder, or that is on a loop. Marks: 0 not reached,
// 1 done, 2 on the walk now, 3 on a loop, 4 below a loop and not reached yet.
void Natbyggare::Lager::genomga(std::size_t rot, std::vector<std::uint8_t>& besokt)
{
    // An explicit stack instead of recursion, so a very long chain of feeders cannot exhaust the
    // call stack.
    std::vector<std::uint32_t> stack{static_cast<std::uint32_t>(rot)};
    while (!stack.empty()) {
        const std::uint32_t i = stack.back();
        stack.pop_back();
        besokt[i] = 1;
        behandla(i);
        ordning.push_back(i);
        const Natnod& n = nod(i);
        // Pushed backwards, so that the first fed row is popped first and the list's order is
        // kept.
        for (std::uint32_t k = n.antalMatade; k-- > 0;) {
            const std::uint32_t barn = matade[n.forstaMatad + k];
            if (besokt[barn] == 0 || besokt[barn] == 4) stack.push_back(barn);
        }
    }
}

// What no point of connection reaches hangs below a loop: each chain of feeders from such a
// row runs into one. The rows on the loops are refused, those below them not sized. Each
// row is walked once.
void Natbyggare::Lager::hittaSlingor(std::vector<std::uint8_t>& besokt)
{
    constexpr std::uint8_t Pa_Vagen = 2, I_Slinga = 3, Under_Slinga = 4;
    for (std::size_t i = 0; i < antal; ++i) {
        std::size_t j = i;
        // Every row still at 0 has a feeder, since rows without one were walked before this, so
        // the index is never negative.
        while (besokt[j] == 0) {
            besokt[j] = Pa_Vagen;
            j = static_cast<std::size_t>(nod(j).matare);
        }
        // Meeting a row of this same walk closes a loop. If 5 is fed from 6, 6 from 7 and 7 from
        // 6, the walk from 5 stops at 6: rows 6 and 7 are marked as the loop, and 5 is left for
        // the step below.
        if (besokt[j] == Pa_Vagen) {
            std::size_t k = j;
            do {
                besokt[k] = I_Slinga;
                nod(k).fel = Natfel::Slinga;
                k = static_cast<std::size_t>(nod(k).matare);
            } while (k != j);
        }
        for (std::size_t k = i; besokt[k] == Pa_Vagen; k = static_cast<std::size_t>(nod(k).matare))
            besokt[k] = Under_Slinga;
    }
    // Waits until all marks are set, because genomga would take a loop row still at 0 for an
    // ordinary fed row.
    for (std::size_t i = 0; i < antal; ++i)
        if (besokt[i] == I_Slinga) genomga(i, besokt);
}

Natbyggare::Natbyggare() : lager_(std::make_unique<Lager>()) {}
Natbyggare::~Natbyggare() = default;
Natbyggare::Natbyggare(Natbyggare&&) noexcept = default;
Natbyggare& Natbyggare::operator=(Natbyggare&&) noexcept = default;

void Natbyggare::laggTill(const Natrad& rad)
{
    Lager& l = *lager_;
    Natnod& n = l.nyNod();
    n.text = l.sparaText(rad.Beteckning, rad.Matas_Fran);
    n.namnLangd = static_cast<std::uint32_t>(rad.Beteckning.size());
    n.matareLangd = static_cast<std::uint32_t>(rad.Matas_Fran.size());
    Lager::fyll(n, rad);
}

// Fills in only what the row itself says; nothing from the feeder is known yet. The node must be
// new, since flags are added and a fault is set but neither is cleared.
void Natbyggare::Lager::fyll(Natnod& n, const Natrad& rad)
{
    n.fasfaktor = static_cast<std::uint8_t>(rad.Fasfaktor == 2 ? 2 : 1);
    if (rad.Har_Fel) n.fel = Natfel::Eget_Fel;
    if (rad.Ik1_Min) {
        // The flag records that a figure was given, whatever its value: a 0 on a fed row is still
        // refused, while at a point of connection it just leaves the supply figure unknown.
        n.flaggor |= Natnod::Ik1_Angiven;
        n.ik1 = *rad.Ik1_Min;
    }
    if (rad.Ik3_Max) {
        n.flaggor |= Natnod::Ik3_Angiven;
        n.ik3Matning = *rad.Ik3_Max;
    }
    n.brist = bristPa(rad);
    if (n.brist == Brist::Ingen) {
        const double L = *rad.Langd, N = rad.Parallella;
        n.z = rad.Z_Per_Meter * L / N;
        // Parallel cables share the current, so N divides: 50 m of 10 mm² copper in two cables
        // gives 0.018 · 50 / (10 · 2) = 0.045 Ω.
        n.r = Resistivitet_Kall(rad.Fas) * L / (*rad.Area * N);
        n.x = Reaktans_Per_Ledare * L / N;
        n.u = rad.Spanningsfall;
    }
    n.belastning = rad.Belastning;
    n.skyddstyp = static_cast<std::uint8_t>(rad.Skydd.Typ);
    n.karakteristik = static_cast<std::uint8_t>(rad.Skydd.Karakteristik);
    n.skyddsvarde = rad.Skydd.Varde;
    n.momentan = rad.Skydd.Momentan;
    n.parallella = rad.Skydd.Parallella;
}

std::size_t Natbyggare::antal() const { return lager_->antal; }

// Uses up the builder: its store moves into the finished tree, so the builder must not be asked
// for anything afterwards.
Ledningsnat Natbyggare::bygg() &&
{
    Lager& l = *lager_;
    l.losNamn();
    l.knytMatade();
    l.ordning.reserve(l.antal);
    std::vector<std::uint8_t> besokt(l.antal, 0);
    for (std::size_t i = 0; i < l.antal; ++i)
        if (l.nod(i).matare < 0) l.genomga(i, besokt);
    l.hittaSlingor(besokt);
    l.plats.resize(l.antal);
    // The inverse of ordning, giving each row's place in it: an order of 2, 0, 1 gives the places
    // 1, 2, 0.
    for (std::size_t k = 0; k < l.ordning.size(); ++k) l.plats[l.ordning[k]] = static_cast<std::uint32_t>(k);
    return Ledningsnat(std::move(lager_));
}

}  // namespace dim
