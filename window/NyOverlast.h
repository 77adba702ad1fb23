#pragma once
// The main window as a model: every control by its own name, the calculation state, the
// start-up, the input handlers and the visibility procedures. No toolkit.
//
// The window model holds one case and what it shows for it. Each control writes its field
// of the Kabelfall as its value changes (window/Faltbindning.h), and the result boxes show
// the held Resultat. Data flow: a user's change reaches a control (through the
// presentation) -> the control writes its field into the case and runs its handler at once
// -> the handler applies the input rule of the case (dimensioning/Fallregler.h, the same rule
// a case without a window follows), runs the visibility procedures, and ends in Berakna ->
// Berakna runs the calculation Dimensionera runs on the held case and the held result, keeps
// the new result and writes the boxes from it. Where the calculation asks for input changes
// (a cable that can only hang in air, ALUS), Berakna makes each on the case as a case
// without a window has it made and shows it through the controls instead: each runs its
// handler and so a nested complete calculation, and the interrupted one writes nothing. The
// presentation mirrors every control change onto its widgets.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "dimensioning/Resultat.h"
#include "dimensioning/Utfall.h"
#include "window/Grupp.h"
#include "window/Kontroll.h"
#include "window/Tjanster.h"

#include <functional>

namespace dim {

class NyOverlast {
public:
    // decimaltecken: the regional decimal separator for shown numbers.
    NyOverlast(Hjalpvisare& hjalp, Avslutare& avslutare, char decimaltecken = ',');

    // The window itself: its caption.
    Kontroll Fonster{"NyOverlast"};

    // Top band: FÖRUTSÄTTNINGAR
    Ram Frame2{"Frame2"};
    Etikett Label8{"Label8"};
    Textruta InmatnText{"InmatnText"};
    Kombinationsruta InmatnBox{"InmatnBox"};

    // Top band: RESULTAT
    Ram Frame1{"Frame1"};
    Etikett Label9{"Label9"};
    Textruta ResText{"ResText"};
    Textruta StromInst{"StromInst"};

    // Command buttons
    Knapp Granska{"Granska"};
    Knapp Villkor{"Villkor"};
    Knapp SkrivUt{"SkrivUt"};
    Knapp Avbryt{"Avbryt"};
    Knapp Command2{"Command2"};

    // Cable band
    Ram Ledn0{"Ledn0"};
    Kombinationsruta Ledning{"Ledning"};
    Textruta Paraledn{"Paraledn"};
    Ram Ledn1{"Ledn1"};
    Kombinationsruta Material{"Material"};
    Ram Ledn2{"Ledn2"};
    Kombinationsruta Isol{"Isol"};
    Kryssruta Isolberor{"Isolberor"};
    // Shown while ALUS is chosen: the rules that then override the user's other choices.
    Etikett Alusregel{"Alusregel"};

    // Result lines
    Textruta Forlsatt{"Forlsatt"};
    Textruta RedtionFaktor{"RedtionFaktor"};
    Textruta Stromv{"Stromv"};

    // The two pages and their labels
    Flikkontroll SSTab1{"SSTab1"};
    Grupp<Etikett> Label1{"Label1", {0, 1}};
    Grupp<Etikett> Label2{"Label2", {0, 1}};
    Grupp<Etikett> Label3{"Label3", {0, 1, 2, 6}};
    Grupp<Etikett> Anhop{"Anhop", 0, 3};

    // FÖRLÄGGNING I LUFT
    Ram Luft0{"Luft0"};
    Etikett Omgivgrad{"Omgivgrad"};
    Kombinationsruta LuftTemp{"LuftTemp"};
    Textruta Luftkab{"Luftkab"};
    Ram Luft1{"Luft1"};
    Grupp<Kryssruta> DirLuft{"DirLuft", 1, 15};
    Grupp<Alternativknapp> Rannlok{"Rannlok", 0, 1};
    Ram Perforer{"Perforer"};
    Grupp<Alternativknapp> Rannavst{"Rannavst", 0, 1};
    Etikett Rannant{"Rannant"};
    Kombinationsruta Antrann{"Antrann"};
    Ram Stege{"Stege"};
    Grupp<Alternativknapp> Stegavst{"Stegavst", 0, 1};
    Etikett Stegant{"Stegant"};
    Kombinationsruta Antsteg{"Antsteg"};
    Ram Luft2{"Luft2"};
    Grupp<Kryssruta> RorLuft{"RorLuft", 1, 7};

    // FÖRLÄGGNING I MARK, VATTEN
    Ram Mark0{"Mark0"};
    Etikett Label4{"Label4"};
    Kombinationsruta MarkTemp{"MarkTemp"};
    Etikett Label5{"Label5"};
    Kombinationsruta Resistiv{"Resistiv"};
    Etikett Label7{"Label7"};
    Kombinationsruta ForlDjup{"ForlDjup"};
    Kryssruta Mark1{"Mark1"};
    Textruta Markkab{"Markkab"};
    Ram Mavstand{"Mavstand"};
    Grupp<Alternativknapp> MarkAvst{"MarkAvst", 0, 4};
    Kryssruta Mark2{"Mark2"};
    Textruta Markror{"Markror"};
    Ram Roravstand{"Roravstand"};
    Grupp<Alternativknapp> RorAvst{"RorAvst", 0, 3};

    // The other conditions of the sized cable (disconnection, short-circuit, voltage drop):
    // inputs of the case that the sizing never reads. An empty Langd checks nothing; the
    // other boxes left empty take their defaults.
    Textruta Langd{"Langd"};
    Kombinationsruta Nat{"Nat"};
    Textruta Belastning{"Belastning"};
    Textruta Cosfi{"Cosfi"};
    Textruta Ik1{"Ik1"};
    Kombinationsruta Krets{"Krets"};
    Kombinationsruta Tid{"Tid"};
    Kombinationsruta Karakteristik{"Karakteristik"};
    Textruta Momentan{"Momentan"};
    Textruta I2t{"I2t"};
    Textruta Vald{"Vald"};
    Textruta MaxFall{"MaxFall"};
    // The case's place in an installation: the row that feeds it, the largest fault current
    // at a point of connection and the device's breaking capacity.
    Textruta MatasFran{"MatasFran"};
    Textruta Ik3{"Ik3"};
    Textruta Brytformaga{"Brytformaga"};

    // The calculation state, shared by the calculation, the report and the printout.
    Berakningstillstand T;

    // Start-up: lists, defaults and the first calculation.
    void Form_Load();

    // The single entry point of every calculation.
    void Berakna();
    // How many times Berakna has run (nested runs included).
    int Antal_Berakningar() const { return antalBerakningar_; }
    // Every input the controls hold, as one value.
    const Kabelfall& Las_Kabelfall() const { return fall_; }
    // That case with the result the window shows for it and the calculation state behind it,
    // and what Natet says of the row's place in its list's tree.
    Utfall Las_Utfall() const;
    // Set by the open list while the window edits one of its rows; unset, the case belongs to
    // no list.
    std::function<Natuppgifter(char decimaltecken)> Natet;
    // What the result boxes show, for a check of what the user sees; the results themselves
    // are Las_Utfall's.
    Resultattexter Las_Resultattexter() const;
    // Why no ticked installation gives a current value, where the reason is a temperature
    // band past the insulation's limit ("Inget strömvärde: temperaturen i luft är högre än
    // PVC tål"); empty otherwise.
    std::string Temperaturgrans() const;
    static constexpr const char* Forlsatt_Tooltip = "Visar typ av förläggning";

    // Visibility of the controls that belong to an installation choice.
    void Visa_Ranna();
    void Visa_Stege();
    void Visa_Mark_Direkt();
    void Visa_Mark_Ror();

    // Handlers whose whole work is a recalculation.
    void InmatnText_Change();
    void InmatnBox_Click();
    void LuftTemp_Click();
    void MarkTemp_Click();
    void Resistiv_Click();
    void ForlDjup_Click();
    void Antrann_Click();
    void Antsteg_Click();
    void RorLuft_Click(int index);
    void Rannlok_Click(int index);
    void Rannavst_Click(int index);
    void Stegavst_Click(int index);
    void MarkAvst_Click(int index);
    void RorAvst_Click(int index);

    // Handlers with rules of their own.
    void Ledning_Click();
    void Material_Click();
    void Isol_Click();
    void Isolberor_Click();
    void DirLuft_Click(int index);
    void Mark1_Click();
    void Mark2_Click();
    void Paraledn_Change();
    void Paraledn_LostFocus();
    void Luftkab_Change();
    void Luftkab_LostFocus();
    void Markkab_Change();
    void Markkab_LostFocus();
    void Markror_Change();
    void Markror_LostFocus();
    void SSTab1_Click();
    void Command2_Click();
    // F1 in another window: the help at that window's page.
    void Visa_Hjalp(Hjalpsida sida);
    // F1 in this window: the help at the section of the control with this object name, or
    // at the start for a control without one.
    void Hjalp_For_Falt(std::string_view objektnamn);
    void Avbryt_Click();
    void Granska_Click();
    void Villkor_Click();
    // Every condition input: the sizing does not read them, so nothing is recalculated.
    void Villkor_Change();
    void SkrivUt_Click();

    // The review window that Granska opens and SkrivUt prints from; until one is set both
    // buttons do nothing.
    void anslut(Granskare& granskare) { granskare_ = &granskare; }
    // The conditions window that Villkor opens; until one is set the button does nothing.
    void anslut(Villkorsvisare& visare) { villkorsvisare_ = &visare; }

    char decimaltecken() const { return decimaltecken_; }

private:
    void skapaKontroller();    // captions, tooltips, design texts, groups
    void skapaLuft();          // the air installation frame
    void skapaMark();          // the ground installation frame
    void skapaVillkor();       // the inputs of the other conditions, with their items
    void kopplaHandlers();     // every control's event to its handler
    void fyllListor();         // items of every combo box, in start-up order
    void aterfyllAnhopning(std::string Kabelfall::*antal);  // refill an emptied grouping count on leaving
    void tillampa(const Indataandringar& andringar);
    void skrivResultat(const Resultat& r);
    // The held result on show: the result boxes' texts, the installation boxes' colours.
    void visaTexter();
    void visaFarger();

    Hjalpvisare& hjalp_;
    Avslutare& avslutare_;
    Granskare* granskare_ = nullptr;
    Villkorsvisare* villkorsvisare_ = nullptr;
    char decimaltecken_;
    int antalBerakningar_ = 0;
    // The case the controls hold, and the result the boxes show with the figures behind it:
    // a calculation that writes nothing to a box leaves this result's text there.
    Kabelfall fall_;
    Resultat visat_;
};

}  // namespace dim
