#pragma once
// The installation as a tree: each row fed from the end of the row its `Matas från` names,
// or from a point of connection. Rows come in any order; the tree carries down
//   Z0 (the earth-fault loop at the start): c_min · U0 / Ik1 min at a point of connection,
//     the feeder's Z0 + z · L / N below it (adding magnitudes: the smallest current);
//   Rc + jXc of the phase conductors, R = ρ0 · L / (S · N), X = λ · L / N, for Ik3 max
//     (see Trefasfel.h);
//   the voltage drop, the feeder's at its end plus the row's own.
// A row is refused, and the rows below it not sized, for a feeder name that no row or more
// than one row has, a loop, a three-phase row under a single-phase one, and an Ik1 min or
// Ik3 max on a fed row. A feeder without a length, an area, a current value or a whole
// parallel count leaves the rows below it unchecked.
//
// The rows are kept compactly (128 bytes and the two names per row), in blocks, so
// that a list of a million rows grows without copying.

#include "network/Natrad.h"
#include "network/Selektivitet.h"

#include "conditions/Villkorsfall.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dim {

enum class Radlage : std::uint8_t { Kontrollerad, Fel, Ej_Dimensionerad, Ej_Kontrollerad };
enum class Natfel : std::uint8_t {
    Inget,
    Okant_Namn,
    Dubbelt_Namn,
    Slinga,
    Annat_Nat,
    Ik1_Pa_Matad,
    Ik3_Pa_Matad,
    Eget_Fel,  // a cell of the row's own, which the caller names
};
enum class Brist : std::uint8_t { Ingen, Langd, Area, Stromvarde, Parallella, Utanfor };
enum class Felcell { Matas_Fran, Ik1_Min, Ik3_Max };

struct Natutfall {
    Radlage Lage = Radlage::Kontrollerad;
    Natfel Fel = Natfel::Inget;
    Brist Egen_Brist = Brist::Ingen;       // what the row itself lacks for its end figures
    std::optional<std::size_t> Matare;     // the row it is fed from
    std::optional<std::size_t> Orsaksrad;  // the feeder that is refused or cannot be checked
    std::optional<std::size_t> Anslutningspunkt;  // on a checked row: the row that gives its Ik1 min and Ik3 max
    bool Fordelningskrets = false;         // it feeds other rows
    double Matad_Belastning = 0;           // the Ib of the rows it feeds, summed

    // Where the row is checked; none where the supply does not give the figure.
    std::optional<double> Z0_Borjan, Ik1_Borjan, Ik3_Borjan;
    double Spanningsfall_Borjan = 0;  // %, from the point of connection to the row's start
    // With the row's own length, area and current value too.
    std::optional<double> Z0_Slut, Ik1_Slut, Ik3_Slut, Spanningsfall_Totalt;
};

class Ledningsnat;

// Collects the rows, then builds the tree once.
class Natbyggare {
public:
    Natbyggare();
    ~Natbyggare();
    Natbyggare(Natbyggare&&) noexcept;
    Natbyggare& operator=(Natbyggare&&) noexcept;

    // The names are copied.
    void laggTill(const Natrad& rad);
    std::size_t antal() const;

    Ledningsnat bygg() &&;

private:
    friend class Ledningsnat;
    struct Lager;
    std::unique_ptr<Lager> lager_;
};

class Ledningsnat {
public:
    ~Ledningsnat();
    Ledningsnat(Ledningsnat&&) noexcept;
    Ledningsnat& operator=(Ledningsnat&&) noexcept;

    std::size_t antal() const;
    std::string_view beteckning(std::size_t rad) const;
    std::string_view matasFran(std::size_t rad) const;
    Skyddsdata skydd(std::size_t rad) const;

    Natutfall utfall(std::size_t rad) const;

    // Why a row is refused, not sized or not checked; empty where it is checked, and for a row
    // refused for a cell of its own.
    std::string orsak(std::size_t rad) const;
    // The cell a refusal names.
    std::optional<Felcell> felcell(std::size_t rad) const;

    // Every row once, each feeder before the rows it feeds: the points of connection in the
    // list's order, each followed by what it feeds, in the list's order; the rows of loops last.
    std::span<const std::uint32_t> ordning() const;
    std::size_t djup(std::size_t rad) const;  // 0 at a point of connection
    std::span<const std::uint32_t> matade(std::size_t rad) const;
    // Every row below a row, directly or further down, in the order above: the rows whose
    // figures an edit of that row changes besides its own.
    std::span<const std::uint32_t> underliggande(std::size_t rad) const;

    // Row rad with new figures of its own, its names as they were: it and the rows below it
    // are worked out again from their feeders, each from its row as radFor gives it (asked
    // for rad and for each row below it, in that order; a row's names need live only until
    // the next call), and the rest stay as they are. False, and the tree unchanged, where
    // rad's names differ or where it is refused for a name or lies on or below a loop: the
    // tree must then be built again.
    bool andraGren(std::size_t rad, const std::function<Natrad(std::size_t)>& radFor);

    // With the device of the row it is fed from; none at a point of connection or where the
    // row is not checked.
    std::optional<Selektivitetsresultat> selektivitet(std::size_t rad) const;

private:
    friend class Natbyggare;
    explicit Ledningsnat(std::unique_ptr<Natbyggare::Lager> lager);
    std::unique_ptr<Natbyggare::Lager> lager_;
};

}  // namespace dim
