#pragma once
// One row of a cable list as a case's inputs: each field of the case that the row sets, and
// none where its cell is empty and the input keeps what the case holds after the earlier
// steps. The selections are the indexes of the field table's items (records/Kabelfalt.h).

#include "records/Kabelfalt.h"

#include <bitset>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dim {

// An installation box by its group and index: DirLuft(13), RorLuft(3), Mark1, Mark2.
struct Forlaggningsruta {
    enum class Grupp { DirLuft, RorLuft, Mark1, Mark2 } grupp;
    int index = 0;
    friend bool operator==(const Forlaggningsruta&, const Forlaggningsruta&) = default;
};

struct Radval {
    // What each field holds where the row sets it, by the field's place in Kabelfalten; a
    // field the row leaves holds its start-up value.
    Kabelfall varden;
    std::bitset<Kabelfalten.size()> satta;
    std::optional<std::vector<Forlaggningsruta>> Forlaggning;  // exactly these ticked

    bool har(const Kabelfalt& f) const { return satta.test(plats(f)); }
    template <class T>
    std::optional<T> operator[](T Kabelfall::*falt) const
    {
        if (!satta.test(Faltplats(falt))) return std::nullopt;
        return varden.*falt;
    }
    template <class T, class V>
    void satt(T Kabelfall::*falt, V&& varde)
    {
        varden.*falt = std::forward<V>(varde);
        satta.set(Faltplats(falt));
    }
    // The field takes the value the case holds in it.
    void satt(const Kabelfalt& f, const Kabelfall& fall)
    {
        if (f.index) varden.*f.index = fall.*f.index;
        if (f.text) varden.*f.text = fall.*f.text;
        satta.set(plats(f));
    }

    friend bool operator==(const Radval&, const Radval&) = default;

private:
    static std::size_t plats(const Kabelfalt& f) { return static_cast<std::size_t>(&f - Kabelfalten.data()); }
};

}  // namespace dim
