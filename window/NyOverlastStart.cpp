// Start-up: the lists, the defaults and the first calculation. Every control change below
// runs its handler as a user's would; the handlers' calculations compute nothing while
// Uppstart is 1, and the last step overwrites whatever they wrote.
#include "common/LasTal.h"
#include "records/Listindex.h"
#include "window/NyOverlast.h"

#include <initializer_list>

namespace dim {
namespace {

void fyll(Kombinationsruta& ruta, std::initializer_list<const char*> poster)
{
    for (const char* p : poster) ruta.laggTill(p);
}

void fyllAntal(Kombinationsruta& ruta) { fyll(ruta, {"1", "2", ">2"}); }

}  // namespace

void NyOverlast::fyllListor()
{
    fyll(Ledning, {"Flerledare", "Enledare triangel", "Enledare plan", "Hängspiral ALUS", "Luftledn. vågrätt",
                   "Luftledn. lodrätt"});
    fyll(Material, {"Cu/Cu", "Al/Cu", "Al/Al", "AlMg/", "FeAl/"});
    fyll(Isol, {"PVC", "PEX/EPR", "Mineral 70°C", "Mineral 105°C", "Oisolerad"});
    fyll(LuftTemp, {"<11", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45", "46-50", "51-55", "56-60",
                    "61-65", "66-70", "71-75", "76-80", "81-85", "86-90", "91-95"});
    fyll(MarkTemp, {"<-4", "-4-0", "1-5", "6-10", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45",
                    "46-50", "51-55", "56-60", "61-65", "66-70", "71-75", "76-80"});
    fyll(Resistiv, {"0,5", "0,8", "1,0", "1,5", "2,0", "2,5", "3,0"});
    fyll(ForlDjup, {"0,25-0,7", "0,71-0,9", "0,91-1,1", "1,11-1,3"});
    ForlDjup.setValtIndex(0);
    fyllAntal(Antrann);
    Antrann.setValtIndex(0);
    fyllAntal(Antsteg);
    Antsteg.setValtIndex(0);
    fyll(InmatnBox, {"Individuell säkring", "Gemensam säkring", "Dvärgbrytare", "MCCB", "Effektbrytare"});
    InmatnBox.setValtIndex(Skyddstyp::Individuell_Sakring);
}

void NyOverlast::Form_Load()
{
    // Centring needs the screen's size, which only the presentation knows. The designed
    // caption ends in a blank, which a title bar would show as a gap.
    Fonster.setCaption("Dimensionering av lågspänningsledning");
    T.Uppstart = 1;
    // The factor tables and area lists are constant data of the calculation state.

    fyllListor();
    ResText.setText("0");
    StromInst.setText("0");

    for (int i = 1; i <= 15; ++i) DirLuft(i).setVarde(0);
    for (int i = 1; i <= 7; ++i) RorLuft(i).setVarde(0);
    Mark1.setVarde(0);
    Mark2.setVarde(0);
    Visa_Ranna();
    Visa_Stege();
    Visa_Mark_Direkt();
    Visa_Mark_Ror();

    T.Ledningstyp = Ledningstyp::Flerledare;
    T.Ledarmaterial = Ledarmaterial::Cu_Cu;
    T.Isoleringstyp = Isoleringstyp::PVC;
    Paraledn.setText("1");
    Luftkab.setText(Paraledn.text());
    Markkab.setText(Paraledn.text());
    Markror.setText(Paraledn.text());

    SSTab1.setFlik(0);
    InmatnText.setText("25");
    T.Kabelarea = Las_Tal(InmatnText.text());
    Label8.setCaption("Ange kabelarean mm²:");
    Label9.setCaption("Strömvärde A:");

    // Selecting the cable runs the insulation rule, which hides Isolberor.
    Ledning.setValtIndex(Ledningstyp::Flerledare);
    T.Ledningstyp = Ledningstyp::Flerledare;
    Material.setValtIndex(Ledarmaterial::Cu_Cu);
    T.Ledarmaterial = Ledarmaterial::Cu_Cu;
    Isol.setValtIndex(Isoleringstyp::PVC);
    T.Isoleringstyp = Isoleringstyp::PVC;

    Anhop(0).setCaption("Antal parallella kablar");
    Anhop(1).setCaption("Anhopning av kablar");
    Anhop(2).setCaption(Anhop(1).caption());
    Anhop(3).setCaption("Anhopning av rör");

    LuftTemp.setValtIndex(4);
    MarkTemp.setValtIndex(4);
    Resistiv.setValtIndex(2);

    // The tick shows the ladder controls through DirLuft_Click.
    DirLuft(14).setVarde(1);
    Stegavst(0).valj();
    Antsteg.setValtIndex(0);
    Visa_Ranna();
    Visa_Mark_Direkt();
    Visa_Mark_Ror();

    T.Uppstart = 0;
    Berakna();
}

}  // namespace dim
