// The window as designed: captions, tooltips, design texts and values, option groups.
// Nothing here runs a handler: the handlers are wired only after the design is in place.
#include "dimensioning/Fallvisning.h"
#include "records/Kabelfalt.h"
#include "window/Faltbindning.h"
#include "window/NyOverlast.h"

#include <span>
#include <string>

namespace dim {
namespace {

// Puts the window into its designed state before any event can reach it: captions, tooltips,
// texts, option groups and a placeholder result. The constructor builds the controls, then the
// condition inputs, binds them to fall_ and wires the handlers last. The small helpers set one
// control or group each, and the air and ground frames are filled from within skapaKontroller.
// Form_Load later fills the lists and replaces several of the texts set here.
void satt(Kontroll& k, const char* caption, const char* tooltip = "")
{
    k.setCaption(caption);
    k.setTooltip(tooltip);
}

void sattText(Textruta& ruta, const char* text, const char* tooltip = "")
{
    ruta.setText(text);
    ruta.setTooltip(tooltip);
}

// Read-only is meant for the user; visaTexter still writes the box through setText, which is why
// no text is given here.
void resultatruta(Textruta& ruta, const char* tooltip = "")
{
    ruta.setTooltip(tooltip);
    ruta.setSkrivskyddad(true);
}

// What the result boxes show until the first calculation writes them.
Resultat designatResultat()
{
    Resultat r;
    r.Forlsatt = "C";
    r.RedtionFaktor = "1";
    r.Stromv = "Ström";
    r.ResText = "Area/Inst";
    r.StromInst = "Ir = 250 A";
    r.DirLuft_Farg.fill(Farg_Normal);
    r.RorLuft_Farg.fill(Farg_Normal);
    r.Mark1_Farg = r.Mark2_Farg = Farg_Normal;
    return r;
}

// Each member receives the whole group, itself included, so the group must be complete before this
// runs.
template <class T>
void bildaGrupp(Grupp<T>& grupp)
{
    for (T* medlem : grupp.alla()) medlem->setGrupp(grupp.alla());
}

// An option group's captions are the field's items, one option an item; the first is selected.
void bildaAlternativ(Grupp<Alternativknapp>& grupp, std::span<const std::string_view> poster)
{
    // The button index picks the item, so poster needs an entry for every index: MarkAvst, with
    // indices 0 to 4, needs five. The std::string copy gives satt a terminated text, since a
    // string_view need not end in a null.
    for (int i : grupp.index()) satt(grupp(i), std::string(poster[static_cast<std::size_t>(i)]).c_str());
    bildaGrupp(grupp);
    // Selected after grouping, when the button already knows its companions.
    grupp(0).valj();
}

// index is the box's index in its group, not the row's position in the table.
struct Ruttext {
    int index;
    const char* caption;
    const char* tooltip;
};

// Covers indices 1 to 15, the same range as the DirLuft group; a box without a row here would get
// no caption.
constexpr Ruttext DirLuft_Texter[] = {
    {1, "i värmeisolerad vägg", "Förläggningssätt A1"},
    {2, "i dörrfoder, fönsterkarm", "Förläggningssätt A1"},
    {3, "i urfräsning i vägg", "Förläggningssätt A1"},
    {4, "i hålrum", "Förläggningssätt B1, B2"},
    {5, "i el- och kabelkanaler i hålrum", "Förläggningssätt B1, B2"},
    {6, "i öppen eller ventilerad kabelkanal", "Förläggningssätt B1"},
    {7, "i övriga kabelkanaler", "Förläggningssätt B1, B2"},
    {8, "i installationsgolv", "Förläggningssätt B1, B2"},
    {9, "infälld i murvägg", "Förläggningssätt C"},
    {10, "under undertak av trä", "Förläggningssätt C"},
    {11, "utanpå vägg, tak, golv", "Förläggningssätt C"},
    {12, "på operforerad kabelränna", "Förläggningssätt C"},
    {13, "På perforerad kabelränna", "Förläggningssätt E, F"},
    {14, "På stege eller trådgaller", "Förläggningssätt E, F"},
    {15, "hängkabel, isolator", "Förläggningssätt E, F, G"},
};

constexpr Ruttext RorLuft_Texter[] = {
    {1, "i värmeisolerad vägg", "Förläggningssätt A1, A2"},
    {2, "i dörrfoder, fönsterkarm", "Förläggningssätt A1"},
    {3, "i hålrum", "Förläggningssätt B1, B2"},
    {4, "ingjutet i murvägg", "Förläggningssätt B1, B2"},
    {5, "i oventilerad kabelkanal", "Förläggningssätt B1"},
    {6, "i öppen eller ventilerad kabelkanal i golv", "Förläggningssätt B1"},
    {7, "utanpå vägg, tak, golv", "Förläggningssätt B1, B2"},
};

}  // namespace

// The help and exit services are kept as references and must outlive the window. Handlers read
// fall_, so the controls are bound to it before any handler is wired.
NyOverlast::NyOverlast(Hjalpvisare& hjalp, Avslutare& avslutare, char decimaltecken)
    : hjalp_(hjalp), avslutare_(avslutare), decimaltecken_(decimaltecken)
{
    skapaKontroller();
    skapaVillkor();
    Bind_Kabelfall(*this, fall_);
    kopplaHandlers();
}

void NyOverlast::skapaKontroller()
{
    satt(Fonster, "Dimensionering enligt SS 436 40 00 och SS 424 14 24");

    SSTab1.flikar = {"Beräkning av ströminställning på skydd", "Beräkning av kabelarea"};
    // Each page has its own copy of these labels, indexed by page number.
    for (int p : {0, 1}) {
        satt(Label1(p), "Förläggningssätt som ger lägsta strömvärde:");
        satt(Label2(p), "Beräknad reduktionsfaktor:");
        satt(Label3(p), "Beräknat individuellt strömvärde A:");
    }

    satt(Frame2, "FÖRUTSÄTTNINGAR");
    // data() passes no length, so the heading must be null-terminated. SSTab1_Click and Form_Load
    // replace it later.
    satt(Label8, Rubriker_Area.inmatning.data());
    sattText(InmatnText, "10");
    satt(Label3(2), "Ange typ av skydd:");
    // A combo box gets no items here; fyllListor adds them during Form_Load.
    satt(InmatnBox, "Typ/Inst");

    satt(Frame1, "RESULTAT");
    satt(Label9, Rubriker_Area.resultat.data());
    resultatruta(ResText);
    satt(Label3(6), "Skyddets inställning A:");
    resultatruta(StromInst);

    satt(Granska, "Granska");
    satt(SkrivUt, "Skriv ut", "Skriv ut resultatet");
    satt(Avbryt, "Avsluta", "Avsluta programmet");
    satt(Command2, "Hjälp");

    satt(Ledn0, "KABELTYP");
    satt(Alusregel, Alusregel_Text.data());
    // Hidden until Ledning_Click finds that the chosen cable calls for the rule.
    Alusregel.setSynlig(false);
    satt(Ledning, "Flerledare", "Välj typ av ledning");
    satt(Anhop(0), "Antal parallella kablar/trefaskretsar:");
    sattText(Paraledn, "1", "Ange antalet parallella ledningar");
    satt(Ledn1, "FAS/ ÅTERLEDARE");
    satt(Material, "Cu/Cu", "Välj ledarmaterial");
    satt(Ledn2, "ISOLERING");
    satt(Isol, "Isolering", "Välj typ av ledarisolering");
    // Starting texts only: Isol_Click swaps in the question that fits the case, or hides the box.
    satt(Isolberor, Fraga_Mineral.rubrik.data(), Fraga_Mineral.tips.data());

    // skrivResultat resets this same tooltip after a calculation, adding the temperature limit on
    // a second line when there is one.
    resultatruta(Forlsatt, Forlsatt_Tooltip);
    // A box the user only reads is described by what it shows.
    resultatruta(RedtionFaktor, "Visar totala reduktionsfaktorn");
    resultatruta(Stromv, "Visar ledningens strömvärde");

    skapaLuft();
    skapaMark();
    // The result is stored first because both calls below read visat_. Berakna also starts from
    // visat_, so boxes written around it would disagree with the held result.
    visat_ = designatResultat();
    visaTexter();
    visaFarger();
}

void NyOverlast::skapaLuft()
{
    satt(Luft0, "FÖRLÄGGNING I LUFT");
    satt(Omgivgrad, "Omgivningstemperatur °C:");
    satt(LuftTemp, "30", "Välj omgivningstemperatur i luft");
    satt(Anhop(1), "Anhopning av kablar/trefaskretsar:");
    sattText(Luftkab, "1");

    satt(Luft1, "DIREKT UTAN RÖR");
    for (const Ruttext& t : DirLuft_Texter) satt(DirLuft(t.index), t.caption, t.tooltip);
    // No handler runs for this tick. Form_Load clears it and sets it again, and that second tick
    // shows the ladder controls.
    DirLuft(14).setVarde(1);

    bildaAlternativ(Rannlok, kabelfaltposter::Rannlok);
    // A borderless frame of its own, so that the spacing is a group apart from the orientation.
    satt(Perforer, "");
    bildaAlternativ(Rannavst, kabelfaltposter::Avstand);
    satt(Rannant, "ANTAL RÄNNOR");
    satt(Antrann, "1", "Välj antal rännor ");

    satt(Stege, "");
    // Ladders and trays take their spacing captions from the same items, so a change there shows
    // in both groups.
    bildaAlternativ(Stegavst, kabelfaltposter::Avstand);
    satt(Stegant, "ANTAL STEGAR");
    satt(Antsteg, "1", "Välj antal stegar");

    satt(Luft2, "I RÖR");
    for (const Ruttext& t : RorLuft_Texter) satt(RorLuft(t.index), t.caption, t.tooltip);
}

void NyOverlast::skapaMark()
{
    satt(Mark0, "FÖRLÄGGNING I MARK, VATTEN");
    satt(Label4, "Marktemperatur °C:");
    satt(MarkTemp, "15", "Välj marktemperatur");
    satt(Label5, "Värmeresistivitet K*m/W:");
    // The decimal comma is fixed in this design text and does not follow decimaltecken_.
    satt(Resistiv, "1,0", "Välj markens resistivitet");
    satt(Label7, "Förläggningsdjup m:");
    satt(ForlDjup, "0,25-0,7", "Välj förläggningsdjup");

    satt(Mark1, "DIREKT I MARK", "Förläggningssätt D2");
    satt(Anhop(2), "Anhopning av kablar/trefaskretsar:");
    // Form_Load sets this count again from the parallel count, as it does for Luftkab and Markror.
    sattText(Markkab, "1", "Ange anhopning i marken");
    satt(Mavstand, "Avstånd mellan kablarna");
    bildaAlternativ(MarkAvst, kabelfaltposter::MarkAvst);

    satt(Mark2, "I RÖR I MARK", "Förläggningssätt D1");
    satt(Anhop(3), "Anhopning av rör/ trefas rörgrupper:");
    sattText(Markror, "1", "Ange anhopning i marken");
    satt(Roravstand, "Avstånd mellan rören");
    bildaAlternativ(RorAvst, kabelfaltposter::RorAvst);
}

}  // namespace dim
