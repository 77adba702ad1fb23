/*
 * Answers questions about a tree that is already built, and reworks one branch of it when a row's
 * figures change. The nodes hold running totals from the supply to each row's end, so a row's
 * start figures are read from its feeder and its end figures from itself. What a node can answer
 * depends on its state, its shortage and the flags for known supply figures, which is why these
 * are tested before a total is used. All queries share the one store that the builder handed over.
 */
#include "network/Ledningsnat.h"

#include "network/Natkonstanter.h"
#include "network/Natlager.h"
#include "network/Trefasfel.h"

namespace dim {

Natbyggare::Lager::Start Natbyggare::Lager::start(std::size_t i) const
{
    const Natnod& n = nod(i);
    Start s;
    if (n.matare < 0) {
        // The flag is set only for a finite current above 0, so this never divides by zero.
        if (n.har(Natnod::Z0_Kand)) s.z0 = Spanningsfaktor_Min * Fasspanning / n.ik1;
        return s;
    }
    const Natnod& m = nod(static_cast<std::size_t>(n.matare));
    // The feeder's z is its total at the end only once behandla has run on it, so a row must be
    // worked out after its feeder.
    if (n.har(Natnod::Z0_Kand)) s.z0 = m.z;
    s.r = m.r;
    s.x = m.x;
    s.u = m.u;
    return s;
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
    const Natnod& n = lager_->nod(rad);
    Skyddsdata s;
    // The node keeps the enums as single bytes, written by fyll; the casts here undo that and must
    // name the same types.
    s.Typ = static_cast<Villkorsskydd>(n.skyddstyp);
    s.Varde = n.skyddsvarde;
    s.Karakteristik = static_cast<Brytarkarakteristik>(n.karakteristik);
    s.Momentan = n.momentan;
    s.Parallella = n.parallella;
    return s;
}

Natutfall Ledningsnat::utfall(std::size_t rad) const
{
    const Natnod& n = lager_->nod(rad);
    Natutfall u;
    u.Lage = n.lage;
    u.Fel = n.fel;
    u.Egen_Brist = n.brist;
    if (n.matare >= 0) u.Matare = static_cast<std::size_t>(n.matare);
    if (n.orsaksrad >= 0) u.Orsaksrad = static_cast<std::size_t>(n.orsaksrad);
    u.Fordelningskrets = n.antalMatade > 0;
    if (n.lage == Radlage::Kontrollerad) u.Anslutningspunkt = n.anslutningspunkt;
    // Sums only the rows fed directly, and does so before the return below, so a refused row
    // reports its load too.
    for (std::uint32_t b : matade(rad)) u.Matad_Belastning += lager_->nod(b).belastning;
    if (n.lage != Radlage::Kontrollerad) return u;

    const Natbyggare::Lager::Start s = lager_->start(rad);
    const double drivande = Spanningsfaktor_Min * Fasspanning;
    if (s.z0) {
        u.Z0_Borjan = s.z0;
        // An entered current is handed back unchanged; taking it through Z0 and back could alter
        // its last digits.
        u.Ik1_Borjan = n.matare < 0 ? n.ik1 : drivande / *s.z0;
    }
    if (n.har(Natnod::Ik3_Kand)) u.Ik3_Borjan = Ik3_Max_Vid(n.ik3Matning, s.r, s.x);
    u.Spanningsfall_Borjan = s.u;
    // With a shortage behandla never added the feeder's share, so the node has no totals to give
    // for its end.
    if (n.brist != Brist::Ingen) return u;
    if (s.z0) {
        u.Z0_Slut = n.z;
        u.Ik1_Slut = drivande / n.z;
    }
    if (n.har(Natnod::Ik3_Kand)) u.Ik3_Slut = Ik3_Max_Vid(n.ik3Matning, n.r, n.x);
    u.Spanningsfall_Totalt = n.u;
    return u;
}

std::span<const std::uint32_t> Ledningsnat::ordning() const { return lager_->ordning; }
std::size_t Ledningsnat::djup(std::size_t rad) const { return lager_->nod(rad).djup; }

std::span<const std::uint32_t> Ledningsnat::matade(std::size_t rad) const
{
    const Natnod& n = lager_->nod(rad);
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

namespace {

bool strukturfel(Natfel f) { return f == Natfel::Okant_Namn || f == Natfel::Dubbelt_Namn || f == Natfel::Slinga; }

}  // namespace

bool Ledningsnat::andraGren(std::size_t rad, const std::function<Natrad(std::size_t)>& radFor)
{
    Natbyggare::Lager& l = *lager_;
    // A refused name or a loop is settled by the names of every row; so is what lies below.
    for (std::size_t k = rad;;) {
        const Natnod& m = l.nod(k);
        // Every row on a loop carries Slinga, so this test also keeps the climb from going round
        // forever.
        if (strukturfel(m.fel)) return false;
        if (m.matare < 0) break;
        k = static_cast<std::size_t>(m.matare);
    }
    const auto nyNod = [&l](std::size_t k, const Natrad& r) {
        const Natnod& gammal = l.nod(k);
        // Starts from a blank node and copies only names and links. behandla adds the feeder's
        // totals to what is in the node, so keeping the old sums would count them twice, and an
        // old refusal or flag would linger.
        Natnod n;
        n.text = gammal.text;
        n.namnLangd = gammal.namnLangd;
        n.matareLangd = gammal.matareLangd;
        n.matare = gammal.matare;
        n.forstaMatad = gammal.forstaMatad;
        n.antalMatade = gammal.antalMatade;
        n.djup = gammal.djup;
        Natbyggare::Lager::fyll(n, r);
        return n;
    };
    {
        const Natrad r = radFor(rad);
        const Natnod& n = l.nod(rad);
        // Compared before anything is written, so that a refusal leaves the tree as it was.
        if (r.Beteckning != n.namn() || r.Matas_Fran != n.matasFran()) return false;
        l.nod(rad) = nyNod(rad, r);
    }
    // The edited row goes first and the others follow in ordning's order, so each reads a feeder
    // that is already reworked.
    l.behandla(rad);
    for (std::uint32_t k : underliggande(rad)) {
        l.nod(k) = nyNod(k, radFor(k));
        l.behandla(k);
    }
    return true;
}

std::optional<Selektivitetsresultat> Ledningsnat::selektivitet(std::size_t rad) const
{
    const Natnod& n = lager_->nod(rad);
    if (n.matare < 0 || n.lage != Radlage::Kontrollerad) return std::nullopt;
    return Selektivitet(skydd(static_cast<std::size_t>(n.matare)), skydd(rad), utfall(rad).Ik3_Borjan);
}

}  // namespace dim
