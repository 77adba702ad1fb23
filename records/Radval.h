#pragma once
// One row of a cable list as a case's inputs: each field holds what the row sets, or nothing
// where its cell is empty and the input keeps what the case holds after the earlier steps.
// The selections are the indexes of the field table's items (records/Kabelfalt.h).

#include <optional>
#include <string>
#include <vector>

namespace dim {

// An installation box by its group and index: DirLuft(13), RorLuft(3), Mark1, Mark2.
struct Forlaggningsruta {
    enum class Grupp { DirLuft, RorLuft, Mark1, Mark2 } grupp;
    int index = 0;
    friend bool operator==(const Forlaggningsruta&, const Forlaggningsruta&) = default;
};

struct Radval {
    std::optional<int> Sida;  // page of SSTab1
    std::optional<std::string> InmatnText;
    std::optional<int> InmatnBox;
    std::optional<int> Ledning;
    std::optional<int> Material;
    std::optional<int> Isol;
    std::optional<int> Isolberor;  // 0 or 1
    std::optional<std::string> Paraledn;
    std::optional<int> LuftTemp;
    std::optional<std::string> Luftkab;
    std::optional<std::vector<Forlaggningsruta>> Forlaggning;  // exactly these ticked
    std::optional<int> Rannlok;
    std::optional<int> Rannavst;
    std::optional<int> Antrann;
    std::optional<int> Stegavst;
    std::optional<int> Antsteg;
    std::optional<int> MarkTemp;
    std::optional<int> Resistiv;
    std::optional<int> ForlDjup;
    std::optional<std::string> Markkab;
    std::optional<int> MarkAvst;
    std::optional<std::string> Markror;
    std::optional<int> RorAvst;

    // The other conditions: their inputs, which the sizing does not read.
    std::optional<std::string> Langd;
    std::optional<int> Nat;
    std::optional<std::string> Belastning;
    std::optional<std::string> Cosfi;
    std::optional<std::string> Ik1;
    std::optional<int> Krets;
    std::optional<int> Tid;
    std::optional<int> Karakteristik;
    std::optional<std::string> Momentan;
    std::optional<std::string> I2t;
    std::optional<std::string> Vald;
    std::optional<std::string> MaxFall;

    friend bool operator==(const Radval&, const Radval&) = default;
};

}  // namespace dim
