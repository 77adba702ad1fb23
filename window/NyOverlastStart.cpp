// Start-up: the lists, the defaults and the first calculation. Every control change below
// runs its handler as a user's would; the handlers' calculations compute nothing while
// Uppstart is 1, and the last step overwrites whatever they wrote.
#include "common/LasTal.h"
#include "dimensioning/Fallvisning.h"
#include "records/Listindex.h"
#include "window/NyOverlast.h"

#include "records/Kabelfalt.h"

#include <span>
#include <string>

namespace dim {
namespace {

void fyll(Kombinationsruta& ruta, std::span<const std::string_view> poster)
{
    for (std::string_view p : poster) ruta.laggTill(std::string(p));
}

}  // namespace

// The items are those of the field table, so the window and a list's cells name them alike.
void NyOverlast::fyllListor()
{
    namespace p = kabelfaltposter;
    fyll(Ledning, p::Ledning);
    fyll(Material, p::Material);
    fyll(Isol, p::Isol);
    fyll(LuftTemp, p::LuftTemp);
    fyll(MarkTemp, p::MarkTemp);
    fyll(Resistiv, p::Resistiv);
    fyll(ForlDjup, p::ForlDjup);
    ForlDjup.setValtIndex(0);
    fyll(Antrann, p::Antal);
    Antrann.setValtIndex(0);
    fyll(Antsteg, p::Antal);
    Antsteg.setValtIndex(0);
    fyll(InmatnBox, p::InmatnBox);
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
    visat_.ResText = "0";
    visat_.StromInst = "0";
    visaTexter();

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
    Luftkab.setText(fall_.Paraledn);
    Markkab.setText(fall_.Paraledn);
    Markror.setText(fall_.Paraledn);

    SSTab1.setFlik(0);
    InmatnText.setText("25");
    if (const std::optional<double> area = Angiven_Kabelarea(fall_)) T.Kabelarea = *area;
    Label8.setCaption(std::string(Rubriker_Strom.inmatning));
    Label9.setCaption(std::string(Rubriker_Strom.resultat));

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
