// The worked examples of the help pages (help/*.html), set up as a user would set them in the
// window. Designers read the help to check their own cases, so a page and the program must
// not drift apart: when a case here fails, the page that carries the example must change with
// the program, or the program is wrong.
#include "records/Listindex.h"
#include "tests/window/Fonster.h"

namespace dim::test {
namespace {

using test::PrintTo;

// LuftTemp items: index 4 is "26-30", as at start-up.
constexpr int Luft_31_35 = 5, Luft_36_40 = 6, Luft_46_50 = 8;
// MarkTemp "16-20", Resistiv "2,5", ForlDjup "0,91-1,1".
constexpr int Mark_16_20 = 5, Resistiv_2_5 = 5, Djup_0_91 = 2;

// One example as a table row: the user's steps and the texts the window must show afterwards. The
// lambdas capture nothing, so each converts to the plain function pointer.
struct Hjalpexempel {
    // Becomes the last part of the test's name through Namn, so it must be unique in the table and
    // hold only letters, digits and underscores: "Area2_5", not "Area2,5".
    const char* namn;
    // Used only in the failure message; a row may name several pages, separated by commas.
    const char* sida;
    void (*stall_in)(NyOverlast&);
    // In order: method, reduction factor, current per cable, total current or area, and
    // protection. Compared as exact text, including the decimal comma and the two spaces after
    // "=".
    Resultattexter visas;
};

// Start-up ticks the ladder; most examples change the installation first.
void bara(NyOverlast& f, Kryssruta& ruta)
{
    // With two installations ticked, the lower current can win. If the ladder stayed ticked, its
    // 101 A would hide the 139 A of a cable directly in ground.
    f.DirLuft(14).setVarde(0);
    ruta.setVarde(1);
}

// Every row gets its own started window, so a row lists only what differs from start-up and the
// order of rows does not matter.
const Hjalpexempel Fall[] = {
    {"Start", "index", [](NyOverlast&) {}, {"E", "1,000", "101", "101 A", "Max säkr =  80 A"}},
    {"Area2_5", "flikar", [](NyOverlast& f) { f.InmatnText.setText("2,5"); },
     {"E", "1,000", "25", "25 A", "Max säkr =  20 A"}},
    {"Area10", "flikar", [](NyOverlast& f) { f.InmatnText.setText("10"); },
     {"E", "1,000", "60", "60 A", "Max säkr =  50 A"}},
    {"Installning63", "flikar",
     [](NyOverlast& f) {
         // Page 1 reads the number as the wanted setting and looks for an area. For 63 A, 10 mm²
         // carries only 60 A, so the answer is 16 mm² with 80 A.
         f.SSTab1.setFlik(1);
         f.InmatnText.setText("63");
     },
     {"E", "1,000", "80", "16 mm²", "Max säkr =  63 A"}},
    {"Installning100", "flikar",
     [](NyOverlast& f) {
         // 25 mm² carries 101 A, yet that allows only an 80 A fuse, as in "Start"; a 100 A fuse
         // therefore takes 35 mm².
         f.SSTab1.setFlik(1);
         f.InmatnText.setText("100");
     },
     {"E", "1,000", "126", "35 mm²", "Max säkr =  100 A"}},
    {"Installning160", "flikar",
     [](NyOverlast& f) {
         f.SSTab1.setFlik(1);
         // 50 mm² would give 12.9 * 50^0.64, about 158 A, which is below the setting itself; 70
         // mm² gives 196 A.
         f.InmatnText.setText("160");
     },
     {"E", "1,000", "196", "70 mm²", "Max säkr =  160 A"}},
    {"TreParallellaPaStege", "flikar, kabel, skydd", [](NyOverlast& f) { f.Paraledn.setText("3"); },
     {"E", "0,820", "83", "249 A", "63 A/kabel"}},
    {"Alus25", "kabel", [](NyOverlast& f) { f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS); },
     {"F", "1,000", "95", "95 A", "Max säkr =  80 A"}},
    {"AlusInstallning150", "kabel",
     [](NyOverlast& f) {
         f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
         f.SSTab1.setFlik(1);
         // The fuse shown is the largest the chosen area allows, not the number typed: 150 is
         // asked for, and 95 mm² with 220 A allows 160 A.
         f.InmatnText.setText("150");
     },
     {"F", "1,000", "220", "95 mm²", "Max säkr =  160 A"}},
    {"Alus36_40", "kabel",
     [](NyOverlast& f) {
         f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
         f.LuftTemp.setValtIndex(Luft_36_40);
     },
     {"F", "0,910", "86", "86 A", "Max säkr =  63 A"}},
    {"AlusInstallning80Vid36_40", "kabel",
     [](NyOverlast& f) {
         f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
         f.LuftTemp.setValtIndex(Luft_36_40);
         f.SSTab1.setFlik(1);
         f.InmatnText.setText("80");
     },
     {"F", "0,910", "127", "50 mm²", "Max säkr =  100 A"}},
    {"AlAl", "kabel", [](NyOverlast& f) { f.Material.setValtIndex(Ledarmaterial::Al_Al); },
     {"E", "1,000", "78", "78 A", "Max säkr =  63 A"}},
    {"LuftledningOisolerad", "kabel",
     [](NyOverlast& f) {
         f.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt);
         // Set after the cable type, whose own rules run first. Without insulation the same line
         // carries 85 A instead of 146 A.
         f.Isol.setValtIndex(Isoleringstyp::Oisolerad);
     },
     {"G", "1,000", "85", "85 A", "Max säkr =  63 A"}},
    {"LuftledningPVC", "kabel", [](NyOverlast& f) { f.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt); },
     {"G", "1,000", "146", "146 A", "Max säkr =  125 A"}},
    {"Mineral70", "kabel", [](NyOverlast& f) { f.Isol.setValtIndex(Isoleringstyp::Mineral_70); },
     {"E", "1,000", "120", "120 A", "Max säkr =  100 A"}},
    {"Mineral70Atkomlig", "kabel",
     [](NyOverlast& f) {
         f.Isol.setValtIndex(Isoleringstyp::Mineral_70);
         // The box is visible only once this insulation is chosen. Its 0.9 goes into the current,
         // 0.9 * 120.04 = 108.03, while the factor box stays at 1,000.
         f.Isolberor.setVarde(1);
     },
     {"E", "1,000", "108", "108 A", "Max säkr =  80 A"}},
    {"Stege36_40", "luft", [](NyOverlast& f) { f.LuftTemp.setValtIndex(Luft_36_40); },
     {"E", "0,870", "88", "88 A", "Max säkr =  80 A"}},
    {"FyraIRorIHalrum", "luft",
     [](NyOverlast& f) {
         bara(f, f.RorLuft(3));
         f.Luftkab.setText("4");
     },
     {"B2", "0,650", "52", "52 A", "Max säkr =  40 A"}},
    {"FyraIRorIHalrum31_35", "luft",
     [](NyOverlast& f) {
         bara(f, f.RorLuft(3));
         f.Luftkab.setText("4");
         // The factors multiply: 0.65 for four cables times 0.94 for the temperature is 0.611, and
         // 80 A becomes 49 A.
         f.LuftTemp.setValtIndex(Luft_31_35);
     },
     {"B2", "0,611", "49", "49 A", "Max säkr =  40 A"}},
    {"UtanpaVagg", "luft", [](NyOverlast& f) { bara(f, f.DirLuft(11)); },
     {"C", "1,000", "96", "96 A", "Max säkr =  80 A"}},
    {"UnderUndertakAvTra", "luft", [](NyOverlast& f) { bara(f, f.DirLuft(10)); },
     {"C", "0,950", "91", "91 A", "Max säkr =  80 A"}},
    {"Urfrasning", "luft", [](NyOverlast& f) { bara(f, f.DirLuft(3)); },
     {"A1", "1,000", "73", "73 A", "Max säkr =  63 A"}},
    {"RorIVarmeisoleradVagg", "luft", [](NyOverlast& f) { bara(f, f.RorLuft(1)); },
     {"A2", "1,000", "68", "68 A", "Max säkr =  50 A"}},
    {"EnledareRorIHalrum", "luft",
     [](NyOverlast& f) {
         f.Ledning.setValtIndex(Ledningstyp::Enledare_Triangel);
         bara(f, f.RorLuft(3));
     },
     {"B1", "1,000", "89", "89 A", "Max säkr =  80 A"}},
    {"FyraPaRanna", "luft",
     [](NyOverlast& f) {
         bara(f, f.DirLuft(13));
         f.Luftkab.setText("4");
     },
     {"E", "0,790", "80", "80 A", "Max säkr =  63 A"}},
    {"FyraPaRannaMedAvstand", "luft",
     [](NyOverlast& f) {
         bara(f, f.DirLuft(13));
         f.Luftkab.setText("4");
         f.Rannavst(1).valj();
     },
     {"E", "0,950", "96", "96 A", "Max säkr =  80 A"}},
    {"TrePaStege", "luft", [](NyOverlast& f) { f.Luftkab.setText("3"); },
     {"E", "0,820", "83", "83 A", "Max säkr =  63 A"}},
    {"TrePaTvaStegar", "luft",
     [](NyOverlast& f) {
         f.Luftkab.setText("3");
         // The index counts from 0, so 1 means two ladders. The three cables are per ladder, and
         // 101.22 * 0.8 gives 81 A.
         f.Antsteg.setValtIndex(1);
     },
     {"E", "0,800", "81", "81 A", "Max säkr =  63 A"}},
    {"TreHangande", "luft",
     [](NyOverlast& f) {
         bara(f, f.DirLuft(15));
         f.Luftkab.setText("3");
     },
     {"E", "0,700", "71", "71 A", "Max säkr =  63 A"}},
    {"DirektIMark", "mark", [](NyOverlast& f) { bara(f, f.Mark1); },
     {"D2", "1,523", "139", "139 A", "Max säkr =  125 A"}},
    {"TreDirektIMark0_125", "mark, reduktionsfaktor",
     [](NyOverlast& f) {
         bara(f, f.Mark1);
         f.Markkab.setText("3");
         // Grouping multiplies the ground factor: 1.523 * 0.75 = 1.142.
         f.MarkAvst(2).valj();
     },
     {"D2", "1,142", "104", "104 A", "Max säkr =  80 A"}},
    {"DirektIMarkReferens", "mark",
     [](NyOverlast& f) {
         bara(f, f.Mark1);
         f.MarkTemp.setValtIndex(Mark_16_20);
         // With this temperature and resistivity the factor is exactly 1, so 91 A is the unreduced
         // value; the start-up choices raise it by 1.523 to 139 A.
         f.Resistiv.setValtIndex(Resistiv_2_5);
     },
     {"D2", "1,000", "91", "91 A", "Max säkr =  80 A"}},
    {"RorIMark", "mark", [](NyOverlast& f) { bara(f, f.Mark2); },
     {"D1", "1,239", "106", "106 A", "Max säkr =  80 A"}},
    {"TvaRorIMark0_25", "mark",
     [](NyOverlast& f) {
         bara(f, f.Mark2);
         f.Markror.setText("2");
         f.RorAvst(1).valj();
         f.ForlDjup.setValtIndex(Djup_0_91);
     },
     {"D1", "1,059", "91", "91 A", "Max säkr =  80 A"}},
    {"VarmStegeOchRorIMark", "mark",
     [](NyOverlast& f) {
         f.LuftTemp.setValtIndex(Luft_46_50);
         // Ticked without bara, so the ladder stays. In the hot air it gives 101.22 * 0.71 = 72 A,
         // less than the 106 A of the pipe, and is the one shown.
         f.Mark2.setVarde(1);
     },
     {"E", "0,710", "72", "72 A", "Max säkr =  63 A"}},
    {"StegeOchRorIHalrum", "forlaggningssatt", [](NyOverlast& f) { f.RorLuft(3).setVarde(1); },
     {"B2", "1,000", "80", "80 A", "Max säkr =  63 A"}},
    {"OvrigaKabelkanaler", "forlaggningssatt", [](NyOverlast& f) { bara(f, f.DirLuft(7)); },
     {"B2", "1,000", "80", "80 A", "Max säkr =  63 A"}},
    {"OvrigaOchVentileradKabelkanal", "forlaggningssatt",
     [](NyOverlast& f) {
         bara(f, f.DirLuft(7));
         // Not a case of the lower value winning: box 7 alone gives B2 and 80 A, and adding box 6
         // raises the result to B1 and 89 A.
         f.DirLuft(6).setVarde(1);
     },
     {"B1", "1,000", "89", "89 A", "Max säkr =  80 A"}},
    {"TrePaStege36_40", "reduktionsfaktor",
     [](NyOverlast& f) {
         f.Luftkab.setText("3");
         f.LuftTemp.setValtIndex(Luft_36_40);
     },
     {"E", "0,713", "72", "72 A", "Max säkr =  63 A"}},
    {"TreParallellaGemensamSakring", "skydd",
     [](NyOverlast& f) {
         f.Paraledn.setText("3");
         // One fuse guards all three cables, so it is chosen from the total, 3 * 83 = 249 A, and
         // not per cable.
         f.InmatnBox.setValtIndex(Skyddstyp::Gemensam_Sakring);
     },
     {"E", "0,820", "83", "249 A", "Max säkr =  200 A"}},
    {"TvaParallellaIndividuell100", "skydd",
     [](NyOverlast& f) {
         f.Paraledn.setText("2");
         f.SSTab1.setFlik(1);
         // With a fuse for each cable the setting is shared, 50 A each. At factor 0.87, 10 mm²
         // gives about 52 A, enough only for 40 A; 16 mm² gives 69 A.
         f.InmatnText.setText("100");
     },
     {"E", "0,870", "69", "16 mm²", "50 A/kabel"}},
    {"TvaParallellaGemensam100", "skydd",
     [](NyOverlast& f) {
         f.Paraledn.setText("2");
         f.InmatnBox.setValtIndex(Skyddstyp::Gemensam_Sakring);
         f.SSTab1.setFlik(1);
         f.InmatnText.setText("100");
     },
     {"E", "0,870", "137", "50 mm²", "Max säkr =  100 A"}},
    {"Dvargbrytare", "skydd", [](NyOverlast& f) { f.InmatnBox.setValtIndex(Skyddstyp::Dvargbrytare); },
     {"E", "1,000", "101", "101 A", "Märkström In =  100 A"}},
    {"DvargbrytareInstallning16", "skydd",
     [](NyOverlast& f) {
         f.InmatnBox.setValtIndex(Skyddstyp::Dvargbrytare);
         f.SSTab1.setFlik(1);
         f.InmatnText.setText("16");
     },
     {"E", "1,000", "18", "1,5 mm²", "Märkström In =  16 A"}},
    {"DvargbrytareInstallning160", "skydd",
     [](NyOverlast& f) {
         f.InmatnBox.setValtIndex(Skyddstyp::Dvargbrytare);
         f.SSTab1.setFlik(1);
         // The result stops at a 125 A breaker: 35 mm² with 126 A, where a fuse for the same 160 A
         // takes 70 mm².
         f.InmatnText.setText("160");
     },
     {"E", "1,000", "126", "35 mm²", "Märkström In =  125 A"}},
    {"TreParallellaMCCB", "skydd",
     [](NyOverlast& f) {
         f.Paraledn.setText("3");
         // Ir follows the total current directly, 249 A, with no step down to a standard size such
         // as the 200 A fuse.
         f.InmatnBox.setValtIndex(Skyddstyp::MCCB);
     },
     {"E", "0,820", "83", "249 A", "Max Ir = 249 A"}},
};

// Inherits the start-up from Fonster, so Form_Load has run before the row's steps.
class Hjalpsida : public Fonster, public testing::WithParamInterface<Hjalpexempel> {};

TEST_P(Hjalpsida, VisarExempletsResultat)
{
    // No call to Berakna is needed: the controls' handlers recalculate as each value is set.
    GetParam().stall_in(f);
    EXPECT_EQ(visat(f), GetParam().visas) << "example of help/" << GetParam().sida << ".html";
}

// ValuesIn takes the whole array, so a new row in Fall becomes a test without further changes.
INSTANTIATE_TEST_SUITE_P(Exempel, Hjalpsida, testing::ValuesIn(Fall), Namn<Hjalpexempel>);

}  // namespace
}  // namespace dim::test
