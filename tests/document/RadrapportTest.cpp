// A row's page of the whole-list printout, sized without a window, is the page of a fresh
// window brought to the row and prepared for the report: the same sketch and lines in
// the same places, for random rows with counts of 1 or less, emptied counts among them.
#include "cablelist/Radrapport.h"
#include "report/Inspelning.h"
#include "report/Rapport.h"
#include "report/Rapportform.h"
#include "tests/cablelist/Radslump.h"
#include "window/Fonsterinmatning.h"
#include "window/Radmodell.h"
#include "window/Rapportfall.h"

#include <gtest/gtest.h>

namespace dim::test {
namespace {

TEST(Radrapport, SlumpradensSidaArFonstretsSida)
{
    Radslump slump(20270103);
    int andradeAntal = 0;
    for (int i = 0; i < 500; ++i) {
        const Radval val = slump.rad();
        Radmodell m;
        NyOverlast& f = m.fonster();
        Tillampa(val, f);
        const std::string fore = f.Paraledn.text();
        Inspelning fonstret(240), utan(240);
        Rita_Rapport(Forbered_Fallet_For_Rapport(f), ',', fonstret, Rapportform::Papper());
        Rita_Rapport(Rapportens_Utfall(Mata_In(val)), ',', utan, Rapportform::Papper());
        ASSERT_EQ(utan.operationer(), fonstret.operationer()) << "row " << i;
        if (f.Paraledn.text() != fore) ++andradeAntal;
    }
    EXPECT_GT(andradeAntal, 50) << "the report's change of the count is among the rows";
}

}  // namespace
}  // namespace dim::test
