// The shown total reduction factor against a hand calculation: the part factors as their
// tables print them, multiplied exactly and rounded half away from zero, over random cases of
// every grouping count, spacing, temperature, resistivity and depth, in air and in ground.
#include "common/Talformer.h"
#include "dimensioning/Totalfaktor.h"
#include "tests/dimensioning/Berakningsfall.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace dim {
namespace {

// A factor as its table holds it: a whole number of hundredths, which read back in the
// factor's own kind is the factor itself. Any other value fails the case.
std::int64_t hundradelarITabellen(const Varde& v)
{
    const double h = std::round(v.tal() * 100);
    const bool exakt =
        v.slag() == Varde::Slag::Flyt32 ? static_cast<float>(h) / 100.0f == v.somFlyt32() : h / 100.0 == v.tal();
    EXPECT_TRUE(exakt) << v.tal() << " is no whole number of hundredths";
    return static_cast<std::int64_t>(h);
}

// The decimal product written out ("0.74750000") and rounded by its fourth decimal digit.
std::string handprodukt(const std::vector<std::int64_t>& hundradelar, char decimaltecken)
{
    std::int64_t p = 1;
    for (std::int64_t h : hundradelar) p *= h;
    const std::size_t decimaler = 2 * hundradelar.size();
    std::string siffror = std::to_string(p);
    if (siffror.size() <= decimaler) siffror.insert(0, decimaler + 1 - siffror.size(), '0');
    siffror.append(decimaler < 4 ? 4 - decimaler : 0, '0');
    const std::size_t komma = siffror.size() - std::max<std::size_t>(decimaler, 4);
    std::int64_t tusendelar = std::stoll(siffror.substr(0, komma + 3));
    if (siffror[komma + 3] >= '5') ++tusendelar;
    std::string del = std::to_string(tusendelar % 1000);
    return std::to_string(tusendelar / 1000) + decimaltecken + std::string(3 - del.size(), '0') + del;
}

class Totalfaktor_Slump : public Berakningsfall {
protected:
    std::mt19937 slump{20261218};

    int tal(int fran, int till) { return std::uniform_int_distribution<int>(fran, till)(slump); }

    void slumpaFall()
    {
        ingaBoxar();
        kabel(static_cast<std::int16_t>(tal(0, 2)), static_cast<std::int16_t>(tal(0, 2)),
              static_cast<std::int16_t>(tal(0, 5) == 0 ? Isoleringstyp::Mineral_70 : tal(0, 1)));
        static constexpr const char* Areor[] = {"1,5", "2,5", "4", "10", "25", "95", "240"};
        in.InmatnText = Areor[tal(0, 6)];
        in.Luftkab = std::to_string(tal(1, 24));
        in.Markkab = std::to_string(tal(1, 24));
        in.Markror = std::to_string(tal(1, 24));
        in.LuftTemp = tal(0, 17);
        in.MarkTemp = tal(0, 17);
        in.Resistiv = tal(0, 6);
        in.ForlDjup = tal(0, 3);
        in.Antrann = tal(0, 2);
        in.Antsteg = tal(0, 2);
        in.Rannlok = tal(0, 1) == 1 ? 0 : 1;
        in.Rannavst = tal(0, 1) == 1 ? 0 : 1;
        in.Stegavst = tal(0, 1) == 1 ? 0 : 1;
        in.MarkAvst = tal(0, 4);
        in.RorAvst = tal(0, 3);
        // One or two installations, so that winners of every kind and no winner at all occur.
        static constexpr int Luftboxar[] = {9, 10, 11, 13, 14, 15};
        for (int n = tal(0, 2); n > 0; --n) {
            switch (tal(0, 3)) {
            case 0: in.RorLuft[3] = 1; break;
            case 1: in.DirLuft[static_cast<std::size_t>(Luftboxar[tal(0, 5)])] = 1; break;
            case 2: in.Mark1 = 1; break;
            default: in.Mark2 = 1; break;
            }
        }
    }

    // The factors behind Tot_Faktor, by the winner's way of laying, each as its table holds
    // it; their 32-bit product, in the order the search takes it, must be Tot_Faktor.
    std::vector<Varde> lasDelar() const
    {
        if (t.Vald_RorLuft > 0 || t.Vald_DirLuft > 0) return {t.Delfakt_Anh, t.TFakt_Luft};
        if (t.Vald_Mark1 > 0) return {t.AFakt_Mark, t.TFakt_Mark, t.VFakt_Direkt, t.DFakt_Mark};
        if (t.Vald_Mark2 > 0) return {Varde(t.AFakt_Markror), t.TFakt_Mark, t.VFakt_Ror, t.DFakt_Mark};
        return {t.AFakt_Luft};
    }

    static float multiplicera32(const std::vector<Varde>& d)
    {
        if (d.size() == 2) return d[1].somFlyt32() * d[0].somFlyt32();
        float p = d[0].somFlyt32();
        for (std::size_t i = 1; i < d.size(); ++i) p *= d[i].somFlyt32();
        return p;
    }
};

TEST_F(Totalfaktor_Slump, VisarHandproduktenAvDeListadeFaktorerna)
{
    int binart_annorlunda = 0;
    for (int i = 0; i < 20000; ++i) {
        slumpaFall();
        ASSERT_TRUE(berakna().empty());
        const std::vector<Varde> d = lasDelar();
        std::vector<std::int64_t> h;
        for (const Varde& v : d) h.push_back(hundradelarITabellen(v));
        ASSERT_EQ(multiplicera32(d), t.Tot_Faktor) << "case " << i << ", method " << r.Forlsatt;
        ASSERT_EQ(r.RedtionFaktor, handprodukt(h, ',')) << "case " << i << ", method " << r.Forlsatt;
        ASSERT_EQ(Totalfaktor_Text(t, '.'), handprodukt(h, '.')) << "case " << i;
        // The number handed to readers is the figure shown, not the 32-bit product.
        ASSERT_EQ(TreDecimaler(Totalfaktor_Tal(t), '.'), handprodukt(h, '.')) << "case " << i;
        if (TreDecimaler(t.Tot_Faktor, ',') != r.RedtionFaktor) ++binart_annorlunda;
    }
    // The sample reaches the ties where the 32-bit product rounds the other way.
    EXPECT_GT(binart_annorlunda, 0);
}

TEST(Handprodukt, AvrundarVidFjardeDecimalen)
{
    EXPECT_EQ(handprodukt({65, 115}, ','), "0,748");
    EXPECT_EQ(handprodukt({65, 87}, ','), "0,566");
    EXPECT_EQ(handprodukt({52, 87}, ','), "0,452");
    EXPECT_EQ(handprodukt({85, 60, 105, 100}, '.'), "0.536");
    EXPECT_EQ(handprodukt({100}, ','), "1,000");
    EXPECT_EQ(handprodukt({188, 125, 128, 100}, ','), "3,008");
}

}  // namespace
}  // namespace dim
