// The sketch: which parts each protective device and count draws, in which order, and the
// device value and cable text beside them, on the screen and, shifted, on paper.
#include "tests/report/Granskningsfall.h"

#include "common/LasTal.h"

namespace dim::test {
namespace {

using S = Ritoperation::Slag;

// The parts, in the coordinates of the sketch before any margin.
const Ritoperation Skena{S::Linje, {100, 200}, {100, 600}, {}};
const Ritoperation Kabel{S::Linje, {100, 400}, {5000, 400}, {}};
const Ritoperation Sakring{S::Rektangel, {500, 300}, {1000, 500}, {}};
const Ritoperation Brytare1{S::Linje, {600, 300}, {800, 500}, {}};
const Ritoperation Brytare2{S::Linje, {600, 500}, {800, 300}, {}};
const Ritoperation Parallellbar{S::Linje, {1400, 200}, {1400, 600}, {}};

const char* const Beteckning = " 95/ 50 mm²  Cu/Cu  PVC";
const char* const TreParallella = " 3//  95/ 50 mm²  Cu/Cu  PVC";

struct Skissfall {
    const char* namn;
    const char* paraledn;
    int skydd;  // InmatnBox
    std::vector<Ritoperation> delar;
    int vardeX;
    const char* varde;
    const char* kabeltext;
};

struct Form {
    const char* namn;
    Rapportform form;
};

using Fall = std::tuple<Skissfall, Form>;

class Skiss : public Granskning, public testing::WithParamInterface<Fall> {};

Ritoperation flyttad(Ritoperation op, int dx)
{
    op.a.x += dx;
    op.b.x += dx;
    return op;
}

std::vector<Ritoperation> forvantat(const Skissfall& c, const Rapportform& form)
{
    std::vector<Ritoperation> ut;
    for (const Ritoperation& d : c.delar) ut.push_back(flyttad(d, form.marginal));
    const Punkt varde{c.vardeX + form.marginal, form.vardeY}, kabel{1500 + form.marginal, form.beteckningY};
    ut.push_back({S::Position, varde, {}, {}});
    ut.push_back({S::Text, varde, {}, c.varde});
    ut.push_back({S::Position, kabel, {}, {}});
    ut.push_back({S::Text, kabel, {}, c.kabeltext});
    return ut;
}

TEST_P(Skiss, DelarVardeOchKabeltext)
{
    const auto& [c, form] = GetParam();
    f.InmatnText.setText("95");
    f.Paraledn.setText(c.paraledn);
    f.InmatnBox.setValtIndex(c.skydd);
    const Utfall u = Forbered_Fallet_For_Rapport(f);
    yta.Rensa();
    Rita_Rapport(u, f.decimaltecken(), yta, form.form);
    EXPECT_EQ(skiss(yta), forvantat(c, form.form));
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Skiss,
    testing::Combine(
        testing::Values(
            Skissfall{"EnKabelIndividuellSakring", "1", 0, {Skena, Kabel, Sakring}, 500, " 200 A", Beteckning},
            Skissfall{"EnKabelGemensamSakring", "1", 1, {Skena, Kabel, Sakring}, 500, " 200 A", Beteckning},
            Skissfall{"TreKablarIndividuellaSakringar", "3", 0, {Skena, Kabel, Sakring}, 400, " 160 A/kabel",
                      TreParallella},
            Skissfall{"TreKablarGemensamSakring", "3", 1, {Skena, Kabel, Sakring, Parallellbar}, 400, " 500 A",
                      TreParallella},
            Skissfall{"EnKabelDvargbrytare", "1", 2, {Skena, Kabel, Brytare1, Brytare2}, 500, " 125 A", Beteckning},
            Skissfall{"TreKablarDvargbrytare", "3", 2, {Skena, Kabel, Parallellbar, Brytare1, Brytare2}, 500,
                      " 125 A", TreParallella},
            // An adjustable breaker shows the current value it is set to, not a device step.
            Skissfall{"EnKabelMCCB", "1", 3, {Skena, Kabel, Brytare1, Brytare2}, 500, " 238 A", Beteckning},
            Skissfall{"TreKablarMCCB", "3", 3, {Skena, Kabel, Parallellbar, Brytare1, Brytare2}, 500, " 585 A",
                      TreParallella},
            Skissfall{"TreKablarEffektbrytare", "3", 4, {Skena, Kabel, Parallellbar, Brytare1, Brytare2}, 500,
                      " 585 A", TreParallella},
            Skissfall{"NollKablarBlirEn", "0", 0, {Skena, Kabel, Sakring}, 500, " 200 A", Beteckning}),
        testing::Values(Form{"Skarm", Rapportform::Skarm()}, Form{"Papper", Rapportform::Papper()})),
    [](const testing::TestParamInfo<Fall>& i) {
        return std::string(std::get<0>(i.param).namn) + "_" + std::get<1>(i.param).namn;
    });

// The values beside the sketch are the window's own results, not numbers of the report's.
TEST_F(Granskning, SkyddsvardetArDetFonstretVisar)
{
    f.InmatnText.setText("95");
    struct Vantat {
        const char* paraledn;
        int skydd;
    };
    for (const Vantat& v : {Vantat{"1", 0}, Vantat{"3", 0}, Vantat{"3", 1}, Vantat{"1", 2}}) {
        f.Paraledn.setText(v.paraledn);
        f.InmatnBox.setValtIndex(v.skydd);
        granska();
        const std::vector<Ritoperation> s = skiss(yta);
        const std::string& varde = s[s.size() - 3].text;
        // "Max säkr =  200 A", "160 A/kabel", "Märkström In =  125 A": the last number shown.
        const std::string inst = f.StromInst.text();
        const std::size_t lika = inst.find('=');
        const double tal = Las_Tal(lika == std::string::npos ? inst : inst.substr(lika + 1));
        EXPECT_EQ(Las_Tal(varde), tal) << v.paraledn << " cables, device " << v.skydd << ": " << varde;
    }
    for (int skydd : {3, 4}) {
        f.Paraledn.setText("3");
        f.InmatnBox.setValtIndex(skydd);
        granska();
        const std::vector<Ritoperation> s = skiss(yta);
        EXPECT_EQ(Las_Tal(s[s.size() - 3].text), 3 * Las_Tal(f.Stromv.text()));
    }
}

// Before start-up no device is chosen; with several cables there is no sketch at all.
TEST_F(Utformat, UtanValtSkyddOchFleraKablarRitasIngenSkiss)
{
    Inspelning yta(Radhojd);
    f.Paraledn.setText("3");
    ASSERT_EQ(f.InmatnBox.valtIndex(), -1);
    Granska(Forbered_Fallet_For_Rapport(f), f.decimaltecken(), yta);
    EXPECT_TRUE(skiss(yta).empty());
    ASSERT_GE(yta.operationer().size(), 3u);
    // The lines begin at y 700 where a fresh surface has x: at 0.
    EXPECT_EQ(yta.operationer()[1], (Ritoperation{S::Position, {0, 700}, {}, {}}));
    EXPECT_EQ(texter(yta).at(1), "OBS!!");
}

}  // namespace
}  // namespace dim::test
