#pragma once
// A cable list built from (heading, value) pairs and the sized list read back, so that a
// test speaks of columns by name rather than by position.

#include "cablelist/Csv.h"
#include "cablelist/Kabellista.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dim::test {

using Celler = std::vector<std::pair<std::string, std::string>>;

// One row under its own heading; the values hold no separator.
inline std::string Lista(const Celler& celler)
{
    std::string rubrik, rad;
    for (std::size_t k = 0; k < celler.size(); ++k) {
        const char* sep = k == 0 ? "" : ";";
        rubrik += sep + celler[k].first;
        rad += sep + celler[k].second;
    }
    return rubrik + "\n" + rad + "\n";
}

struct Utlista {
    Csvrad rubriker;
    std::vector<Csvrad> rader;

    std::string cell(std::size_t rad, const std::string& rubrik) const
    {
        for (std::size_t k = 0; k < rubriker.size(); ++k)
            if (rubriker[k] == rubrik) return k < rader.at(rad).size() ? rader.at(rad)[k] : std::string();
        ADD_FAILURE() << "no column " << rubrik;
        return {};
    }
};

inline Utlista Dimensionera(const std::string& text, Listresultat* res = nullptr)
{
    std::string fel;
    const std::optional<Listresultat> lista = Dimensionera_Lista(text, fel);
    if (!lista) {
        ADD_FAILURE() << fel;
        return {};
    }
    if (res) *res = *lista;
    Csvfel csvfel;
    std::optional<Csvtext> csv = Las_Csv(lista->text, csvfel);
    if (!csv || csv->rader.empty()) {
        ADD_FAILURE() << "the written list does not read back: " << csvfel.text;
        return {};
    }
    Utlista ut{csv->rader.front(), {}};
    ut.rader.assign(csv->rader.begin() + 1, csv->rader.end());
    return ut;
}

}  // namespace dim::test
