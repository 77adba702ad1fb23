#pragma once
// How the tree keeps its rows: shared by the files of Ledningsnat and Natbyggare only.

#include "network/Ledningsnat.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace dim {

// One row, compactly. Until the tree is built z, r, x and u hold the row's own part; after
// it, on a checked row with all it needs, the figures at its end.
struct Natnod {
    enum Flagga : std::uint8_t {
        Ik1_Angiven = 1,  // Ik1 min given on the row
        Ik3_Angiven = 2,  // Ik3 max given on the row
        Z0_Kand = 4,      // the supply above gives Z0
        Ik3_Kand = 8,     // the supply above gives Ik3 max
    };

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
    double ik1 = 0;                  // as given on the row
    double ik3Matning = 0;           // the Ik3 max of the point of connection above the row
    double z = 0, r = 0, x = 0, u = 0;
    double belastning = 0;
    double skyddsvarde = 0, momentan = 0, parallella = 1;

    std::string_view namn() const { return {text, namnLangd}; }
    std::string_view matasFran() const { return {text + namnLangd, matareLangd}; }
    bool har(Flagga f) const { return (flaggor & f) != 0; }
};

// The layout the memory figures of the list rest on.
static_assert(sizeof(Natnod) <= 128);

inline constexpr std::size_t Natblockbitar = 14;
inline constexpr std::size_t Natblockstorlek = std::size_t{1} << Natblockbitar;
inline constexpr std::size_t Nattextblock = std::size_t{1} << 20;

struct Natbyggare::Lager {
    std::vector<std::unique_ptr<Natnod[]>> block;
    std::size_t antal = 0;
    std::vector<std::unique_ptr<char[]>> textblock;
    char* ledigText = nullptr;
    std::size_t ledigtTextutrymme = 0;
    std::vector<std::uint32_t> matade, ordning, plats;  // plats: each row's place in ordning

    Natnod& nod(std::size_t i) { return block[i >> Natblockbitar][i & (Natblockstorlek - 1)]; }
    const Natnod& nod(std::size_t i) const { return block[i >> Natblockbitar][i & (Natblockstorlek - 1)]; }

    // The first block and the text blocks start small and grow, so that a tree of a few rows
    // takes little.
    std::size_t forstaKapacitet = 0;
    std::size_t textblockstorlek = 0;

    Natnod& nyNod()
    {
        if (antal < Natblockstorlek) {
            if (antal == forstaKapacitet) {
                const std::size_t ny = std::min(Natblockstorlek, std::max<std::size_t>(16, 2 * forstaKapacitet));
                auto storre = std::make_unique<Natnod[]>(ny);
                for (std::size_t i = 0; i < antal; ++i) storre[i] = block[0][i];
                if (block.empty())
                    block.push_back(std::move(storre));
                else
                    block[0] = std::move(storre);
                forstaKapacitet = ny;
            }
        } else if (antal % Natblockstorlek == 0) {
            block.push_back(std::make_unique<Natnod[]>(Natblockstorlek));
        }
        return nod(antal++);
    }

    const char* sparaText(std::string_view a, std::string_view b)
    {
        const std::size_t n = a.size() + b.size();
        if (n == 0) return nullptr;
        char* plats;
        if (n > Nattextblock / 4) {
            // A long name gets its own piece, so the current block keeps its room.
            textblock.push_back(std::make_unique_for_overwrite<char[]>(n));
            plats = textblock.back().get();
        } else {
            if (n > ledigtTextutrymme) {
                textblockstorlek = std::min(Nattextblock, std::max<std::size_t>(4096, 2 * textblockstorlek));
                while (textblockstorlek < n) textblockstorlek *= 2;
                textblock.push_back(std::make_unique_for_overwrite<char[]>(textblockstorlek));
                ledigText = textblock.back().get();
                ledigtTextutrymme = textblockstorlek;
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

    // A row's own figures, as they stand before the tree is built; the names and the links
    // are the caller's.
    static void fyll(Natnod& n, const Natrad& rad);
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

}  // namespace dim
