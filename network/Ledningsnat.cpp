#include "network/Ledningsnat.h"

#include "network/Natkonstanter.h"
#include "network/Trefasfel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dim {
namespace {

enum Flagga : std::uint8_t {
    Ik1_Angiven = 1,  // Ik1 min given on the row
    Ik3_Angiven = 2,  // Ik3 max given on the row
    Z0_Kand = 4,      // the supply above gives Z0
    Ik3_Kand = 8,     // the supply above gives Ik3 max
};

// One row, compactly. Until the tree is built z, r, x and u hold the row's own part; after
// it, on a checked row with all it needs, the figures at its end.
struct Nod {
    const char* text = nullptr;  // the Beteckning, then the Matas från
    std::uint32_t namnLangd = 0, matareLangd = 0;
    std::int32_t matare = -1;
    std::int32_t orsaksrad = -1;
    std::uint32_t forstaMatad = 0, antalMatade = 0;
    std::uint32_t djup = 0;
    std::uint32_t anslutningspunkt = 0;  // the row at the top of its chain of feeders
    std::uint8_t fasfaktor = 1;
    std::uint8_t flaggor = 0;
    Radlage lage = Radlage::Kontrollerad;
    Natfel fel = Natfel::Inget;
    Brist brist = Brist::Ingen;
    std::uint8_t skyddstyp = 0;      // Villkorsskydd
    std::uint8_t karakteristik = 0;  // Brytarkarakteristik
    double ik1 = 0;         // as given on the row
    double ik3Matning = 0;  // the Ik3 max of the point of connection above the row
    double z = 0, r = 0, x = 0, u = 0;
    double belastning = 0;
    double skyddsvarde = 0, momentan = 0, parallella = 1;

    std::string_view namn() const { return {text, namnLangd}; }
    std::string_view matasFran() const { return {text + namnLangd, matareLangd}; }
    bool har(Flagga f) const { return (flaggor & f) != 0; }
};

// The layout the memory figures of the list rest on.
static_assert(sizeof(Nod) <= 128);

constexpr std::size_t Blockbitar = 14;
constexpr std::size_t Blockstorlek = std::size_t{1} << Blockbitar;
constexpr std::size_t Textblock = std::size_t{1} << 20;

Brist bristPa(const Natrad& rad)
{
    if (!rad.Langd) return Brist::Langd;
    if (!rad.Area || !(*rad.Area > 0)) return Brist::Area;
    if (!rad.Har_Stromvarde) return Brist::Stromvarde;
    if (!(rad.Parallella >= 1) || rad.Parallella != std::floor(rad.Parallella)) return Brist::Parallella;
    return Brist::Ingen;
}

std::string citerad(std::string_view namn) { return "”" + std::string(namn) + "”"; }

const char* bristtext(Brist b)
{
    switch (b) {
    case Brist::Langd: return "saknar längd";
    case Brist::Area: return "saknar area";
    case Brist::Stromvarde: return "saknar strömvärde";
    case Brist::Parallella: return "har inget heltal parallella kablar";
    case Brist::Ingen: break;
    }
    return "";
}

}  // namespace

struct Natbyggare::Lager {
    std::vector<std::unique_ptr<Nod[]>> block;
    std::size_t antal = 0;
    std::vector<std::unique_ptr<char[]>> textblock;
    char* ledigText = nullptr;
    std::size_t ledigtTextutrymme = 0;
    std::vector<std::uint32_t> matade, ordning, plats;  // plats: each row's place in ordning

    Nod& nod(std::size_t i) { return block[i >> Blockbitar][i & (Blockstorlek - 1)]; }
    const Nod& nod(std::size_t i) const { return block[i >> Blockbitar][i & (Blockstorlek - 1)]; }

    const char* sparaText(std::string_view a, std::string_view b)
    {
        const std::size_t n = a.size() + b.size();
        if (n == 0) return nullptr;
        char* plats;
        if (n > Textblock / 4) {
            // A long name gets its own piece, so the current block keeps its room.
            textblock.push_back(std::make_unique_for_overwrite<char[]>(n));
            plats = textblock.back().get();
        } else {
            if (n > ledigtTextutrymme) {
                textblock.push_back(std::make_unique_for_overwrite<char[]>(Textblock));
                ledigText = textblock.back().get();
                ledigtTextutrymme = Textblock;
            }
            plats = ledigText;
            ledigText += n;
            ledigtTextutrymme -= n;
        }
        // An empty view may have no data at all.
        if (!a.empty()) std::memcpy(plats, a.data(), a.size());
        if (!b.empty()) std::memcpy(plats + a.size(), b.data(), b.size());
        return plats;
    }

    void losNamn();
    void knytMatade();
    void behandla(std::size_t i);
    void genomga(std::size_t rot, std::vector<std::uint8_t>& besokt);
    void hittaSlingor(std::vector<std::uint8_t>& besokt);

    struct Start {
        std::optional<double> z0;
        double r = 0, x = 0, u = 0;
    };
    Start start(std::size_t i) const;
};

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
        Nod& n = nod(i);
        if (n.matareLangd == 0) continue;
        const std::string_view sokt = n.matasFran();
        const auto forsta = std::lower_bound(namngivna.begin(), namngivna.end(), sokt, fore);
        const auto slut = std::upper_bound(forsta, namngivna.end(), sokt, efter);
        if (forsta == slut)
            n.fel = Natfel::Okant_Namn;
        else if (slut - forsta > 1)
            n.fel = Natfel::Dubbelt_Namn;
        else
            n.matare = static_cast<std::int32_t>(*forsta);
    }
}

void Natbyggare::Lager::knytMatade()
{
    for (std::size_t i = 0; i < antal; ++i)
        if (nod(i).matare >= 0) ++nod(static_cast<std::size_t>(nod(i).matare)).antalMatade;
    std::uint32_t plats = 0;
    for (std::size_t i = 0; i < antal; ++i) {
        nod(i).forstaMatad = plats;
        plats += nod(i).antalMatade;
        nod(i).antalMatade = 0;
    }
    matade.assign(plats, 0);
    for (std::size_t i = 0; i < antal; ++i) {
        if (nod(i).matare < 0) continue;
        Nod& m = nod(static_cast<std::size_t>(nod(i).matare));
        matade[m.forstaMatad + m.antalMatade++] = static_cast<std::uint32_t>(i);
    }
}

Natbyggare::Lager::Start Natbyggare::Lager::start(std::size_t i) const
{
    const Nod& n = nod(i);
    Start s;
    if (n.matare < 0) {
        if (n.har(Ik1_Angiven)) s.z0 = Spanningsfaktor_Min * Fasspanning / n.ik1;
        return s;
    }
    const Nod& m = nod(static_cast<std::size_t>(n.matare));
    if (n.har(Z0_Kand)) s.z0 = m.z;
    s.r = m.r;
    s.x = m.x;
    s.u = m.u;
    return s;
}

// The row's state from its feeder's, which is already decided; then its end figures.
void Natbyggare::Lager::behandla(std::size_t i)
{
    Nod& n = nod(i);
    n.anslutningspunkt = static_cast<std::uint32_t>(i);
    if (n.fel != Natfel::Inget) {
        n.lage = Radlage::Fel;
        return;
    }
    if (n.matare < 0) {
        n.lage = Radlage::Kontrollerad;
        if (n.har(Ik1_Angiven)) n.flaggor |= Z0_Kand;
        if (n.har(Ik3_Angiven)) n.flaggor |= Ik3_Kand;
    } else {
        const Nod& m = nod(static_cast<std::size_t>(n.matare));
        n.djup = m.djup + 1;
        n.anslutningspunkt = m.anslutningspunkt;
        if (n.fasfaktor == 1 && m.fasfaktor == 2)
            n.fel = Natfel::Annat_Nat;
        else if (n.har(Ik1_Angiven))
            n.fel = Natfel::Ik1_Pa_Matad;
        else if (n.har(Ik3_Angiven))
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
            n.orsaksrad = m.orsaksrad;
            return;
        case Radlage::Kontrollerad: break;
        }
        if (m.brist != Brist::Ingen) {
            n.lage = Radlage::Ej_Kontrollerad;
            n.orsaksrad = n.matare;
            return;
        }
        n.lage = Radlage::Kontrollerad;
        n.flaggor |= m.flaggor & (Z0_Kand | Ik3_Kand);
        n.ik3Matning = m.ik3Matning;
    }
    if (n.brist != Brist::Ingen) return;
    const Start s = start(i);
    if (s.z0) n.z = *s.z0 + n.z;
    n.r = s.r + n.r;
    n.x = s.x + n.x;
    n.u = s.u + n.u;
}

// Preorder from one row that has no feeder, or that is on a loop; the rows of a loop are
// not entered again.
// Preorder from one row that has no feeder, or that is on a loop. Marks: 0 not reached,
// 1 done, 2 on the walk now, 3 on a loop, 4 below a loop and not reached yet.
void Natbyggare::Lager::genomga(std::size_t rot, std::vector<std::uint8_t>& besokt)
{
    std::vector<std::uint32_t> stack{static_cast<std::uint32_t>(rot)};
    while (!stack.empty()) {
        const std::uint32_t i = stack.back();
        stack.pop_back();
        besokt[i] = 1;
        behandla(i);
        ordning.push_back(i);
        const Nod& n = nod(i);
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
        while (besokt[j] == 0) {
            besokt[j] = Pa_Vagen;
            j = static_cast<std::size_t>(nod(j).matare);
        }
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
    if (l.antal % Blockstorlek == 0) l.block.push_back(std::make_unique<Nod[]>(Blockstorlek));
    Nod& n = l.nod(l.antal++);
    n.text = l.sparaText(rad.Beteckning, rad.Matas_Fran);
    n.namnLangd = static_cast<std::uint32_t>(rad.Beteckning.size());
    n.matareLangd = static_cast<std::uint32_t>(rad.Matas_Fran.size());
    n.fasfaktor = static_cast<std::uint8_t>(rad.Fasfaktor == 2 ? 2 : 1);
    if (rad.Ik1_Min) {
        n.flaggor |= Ik1_Angiven;
        n.ik1 = *rad.Ik1_Min;
    }
    if (rad.Ik3_Max) {
        n.flaggor |= Ik3_Angiven;
        n.ik3Matning = *rad.Ik3_Max;
    }
    n.brist = bristPa(rad);
    if (n.brist == Brist::Ingen) {
        const double L = *rad.Langd, N = rad.Parallella;
        n.z = rad.Z_Per_Meter * L / N;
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
    for (std::size_t k = 0; k < l.ordning.size(); ++k) l.plats[l.ordning[k]] = static_cast<std::uint32_t>(k);
    return Ledningsnat(std::move(lager_));
}

Ledningsnat::Ledningsnat(std::unique_ptr<Natbyggare::Lager> lager) : lager_(std::move(lager)) {}
Ledningsnat::~Ledningsnat() = default;
Ledningsnat::Ledningsnat(Ledningsnat&&) noexcept = default;
Ledningsnat& Ledningsnat::operator=(Ledningsnat&&) noexcept = default;

std::size_t Ledningsnat::antal() const { return lager_->antal; }
std::string_view Ledningsnat::beteckning(std::size_t rad) const { return lager_->nod(rad).namn(); }
std::string_view Ledningsnat::matasFran(std::size_t rad) const { return lager_->nod(rad).matasFran(); }

Skyddsdata Ledningsnat::skydd(std::size_t rad) const
{
    const Nod& n = lager_->nod(rad);
    Skyddsdata s;
    s.Typ = static_cast<Villkorsskydd>(n.skyddstyp);
    s.Varde = n.skyddsvarde;
    s.Karakteristik = static_cast<Brytarkarakteristik>(n.karakteristik);
    s.Momentan = n.momentan;
    s.Parallella = n.parallella;
    return s;
}

Natutfall Ledningsnat::utfall(std::size_t rad) const
{
    const Nod& n = lager_->nod(rad);
    Natutfall u;
    u.Lage = n.lage;
    u.Fel = n.fel;
    u.Egen_Brist = n.brist;
    if (n.matare >= 0) u.Matare = static_cast<std::size_t>(n.matare);
    if (n.orsaksrad >= 0) u.Orsaksrad = static_cast<std::size_t>(n.orsaksrad);
    u.Fordelningskrets = n.antalMatade > 0;
    if (n.lage == Radlage::Kontrollerad) u.Anslutningspunkt = n.anslutningspunkt;
    for (std::uint32_t b : matade(rad)) u.Matad_Belastning += lager_->nod(b).belastning;
    if (n.lage != Radlage::Kontrollerad) return u;

    const Natbyggare::Lager::Start s = lager_->start(rad);
    const double drivande = Spanningsfaktor_Min * Fasspanning;
    if (s.z0) {
        u.Z0_Borjan = s.z0;
        u.Ik1_Borjan = n.matare < 0 ? n.ik1 : drivande / *s.z0;
    }
    if (n.har(Ik3_Kand)) u.Ik3_Borjan = Ik3_Max_Vid(n.ik3Matning, s.r, s.x);
    u.Spanningsfall_Borjan = s.u;
    if (n.brist != Brist::Ingen) return u;
    if (s.z0) {
        u.Z0_Slut = n.z;
        u.Ik1_Slut = drivande / n.z;
    }
    if (n.har(Ik3_Kand)) u.Ik3_Slut = Ik3_Max_Vid(n.ik3Matning, n.r, n.x);
    u.Spanningsfall_Totalt = n.u;
    return u;
}

std::string Ledningsnat::orsak(std::size_t rad) const
{
    const Nod& n = lager_->nod(rad);
    const auto matarnamn = [&] { return citerad(n.matasFran()); };
    switch (n.lage) {
    case Radlage::Kontrollerad: return {};
    case Radlage::Ej_Dimensionerad:
        return "Matas från: matande ledningen " + citerad(lager_->nod(static_cast<std::size_t>(n.orsaksrad)).namn()) +
               " har ett fel.";
    case Radlage::Ej_Kontrollerad: {
        const Nod& o = lager_->nod(static_cast<std::size_t>(n.orsaksrad));
        return "matande ledningen " + citerad(o.namn()) + " " + bristtext(o.brist);
    }
    case Radlage::Fel: break;
    }
    switch (n.fel) {
    case Natfel::Okant_Namn: return "Matas från: ingen rad heter " + matarnamn() + ".";
    case Natfel::Dubbelt_Namn: return "Matas från: flera rader heter " + matarnamn() + ".";
    case Natfel::Slinga: return "Matas från: raden ingår i en slinga genom " + matarnamn() + ".";
    case Natfel::Annat_Nat: return "Matas från: " + matarnamn() + " är enfas; en trefasrad kan inte matas från den.";
    case Natfel::Ik1_Pa_Matad:
        return "Ik1 min: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från " + matarnamn() +
               ".";
    case Natfel::Ik3_Pa_Matad:
        return "Ik3 max: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från " + matarnamn() +
               ".";
    case Natfel::Inget: break;
    }
    return {};
}

std::optional<Felcell> Ledningsnat::felcell(std::size_t rad) const
{
    const Nod& n = lager_->nod(rad);
    switch (n.fel) {
    case Natfel::Inget: return std::nullopt;
    case Natfel::Ik1_Pa_Matad: return Felcell::Ik1_Min;
    case Natfel::Ik3_Pa_Matad: return Felcell::Ik3_Max;
    default: return Felcell::Matas_Fran;
    }
}

std::span<const std::uint32_t> Ledningsnat::ordning() const { return lager_->ordning; }
std::size_t Ledningsnat::djup(std::size_t rad) const { return lager_->nod(rad).djup; }

std::span<const std::uint32_t> Ledningsnat::matade(std::size_t rad) const
{
    const Nod& n = lager_->nod(rad);
    return std::span<const std::uint32_t>(lager_->matade).subspan(n.forstaMatad, n.antalMatade);
}

std::span<const std::uint32_t> Ledningsnat::underliggande(std::size_t rad) const
{
    const std::vector<std::uint32_t>& o = lager_->ordning;
    const std::size_t forsta = lager_->plats[rad] + 1;
    const std::uint32_t djupet = lager_->nod(rad).djup;
    std::size_t slut = forsta;
    while (slut < o.size() && lager_->nod(o[slut]).djup > djupet) ++slut;
    return std::span<const std::uint32_t>(o).subspan(forsta, slut - forsta);
}

std::optional<Selektivitetsresultat> Ledningsnat::selektivitet(std::size_t rad) const
{
    const Nod& n = lager_->nod(rad);
    if (n.matare < 0 || n.lage != Radlage::Kontrollerad) return std::nullopt;
    return Selektivitet(skydd(static_cast<std::size_t>(n.matare)), skydd(rad), utfall(rad).Ik3_Borjan);
}

Utlosningstid Utlosningstid_I_Natet(Utlosningstid tid, bool fordelningskrets)
{
    return fordelningskrets && tid == Utlosningstid::Automatiskt ? Utlosningstid::Lang : tid;
}

}  // namespace dim
