#pragma once
// The open list as the installation's tree, for the window and the summary page: each row
// under the row its `Matas från` names, by the tree's own rules, so that a row the tree
// refuses (an unknown or doubled name, a loop) stands at the top with its error. Rows keep
// the file's order among the rows of one feeder.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dim {

class Kabelprojekt;

inline constexpr const char* Kolumn_Matas_Fran = "Matas från";
inline constexpr const char* Kolumn_Belastning = "Belastningsström";

class Listtrad {
public:
    Listtrad() = default;
    explicit Listtrad(const Kabelprojekt& projekt);

    int antal() const { return static_cast<int>(matare_.size()); }
    // The row that feeds it, -1 at the top.
    int matare(int rad) const { return matare_[static_cast<std::size_t>(rad)]; }
    // The rows it feeds, in the file's order; with -1 the rows at the top.
    const std::vector<int>& matade(int rad) const;
    // Its place among the rows of its feeder (or of the top).
    int plats(int rad) const { return plats_[static_cast<std::size_t>(rad)]; }
    int djup(int rad) const;
    // Every row once, each followed by the rows below it: the tree as it is read.
    std::vector<int> ordning() const;
    // The rows below it, directly or further down.
    std::vector<int> underliggande(int rad) const;
    // The sum of the `Belastningsström` of the rows it feeds; none where it feeds none, or
    // where one of them has no such figure.
    std::optional<double> matadBelastning(int rad) const { return belastning_[static_cast<std::size_t>(rad)]; }

    // The sum of one row again, after an edit of a row it feeds.
    void raknaBelastning(const Kabelprojekt& projekt, int rad);

    friend bool operator==(const Listtrad& a, const Listtrad& b)
    {
        return a.matare_ == b.matare_ && a.matade_ == b.matade_ && a.topp_ == b.topp_;
    }

private:
    std::vector<int> matare_;
    std::vector<int> plats_;
    std::vector<std::vector<int>> matade_;
    std::vector<int> topp_;
    std::vector<std::optional<double>> belastning_;
};

// "48 A", the summed load as the list shows it (whole A where it is whole, else one decimal).
std::string Belastningstext(double ampere);

}  // namespace dim
