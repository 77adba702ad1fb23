#pragma once
// Every field of a Kabelfall described once: its control's name, its column heading in a
// cable list, its kind and items, how its cell is read, and where the value lives. The
// list's columns, a row's cells, the document's cells, the list window's input columns and
// the window's bindings are built from this one table, and the start-up value of a field is
// what Kabelfall{} holds in it.

#include "records/Kabelfall.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace dim {

enum class Faltslag {
    Lista,        // a list or option group: the index of one of the items
    Text,         // a box whose text the sizing reads as a number or a count
    Villkorstal,  // a box of the other conditions, read strictly by its rule
    Forlaggning,  // the 24 installation boxes, as one cell
    Namn,         // a free text naming another row, kept as written
};

struct Kabelfalt {
    std::string_view namn;    // the control's own name, also a column's short name
    std::string_view rubrik;  // the column heading
    Faltslag slag;
    std::span<const std::string_view> poster;  // Lista: the items as the window shows them
    int Kabelfall::*index = nullptr;           // Lista
    std::string Kabelfall::*text = nullptr;    // Text, Villkorstal
    bool efterVarde = false;                   // Lista of numbers: a plain number of the same value also names an item
    bool antal = false;  // Text: a count, a whole number of 1 or more; else a number greater than 0
    bool ovrig = false;  // an input of the other conditions, which the sizing does not read
    double hogst = 0;    // Villkorstal: the largest value the box takes, 0 for no bound
    bool listfonster = false;  // shown in a column of the list window of its own
};

namespace kabelfaltposter {
using P = std::string_view;
inline constexpr P Sida[] = {"ström", "area"};
inline constexpr P InmatnBox[] = {"Individuell säkring", "Gemensam säkring", "Dvärgbrytare", "MCCB", "Effektbrytare"};
inline constexpr P Ledning[] = {"Flerledare",      "Enledare triangel", "Enledare plan",
                                "Hängspiral ALUS", "Luftledn. vågrätt", "Luftledn. lodrätt"};
inline constexpr P Material[] = {"Cu/Cu", "Al/Cu", "Al/Al", "AlMg/", "FeAl/"};
inline constexpr P Isol[] = {"PVC", "PEX/EPR", "Mineral 70°C", "Mineral 105°C", "Oisolerad"};
inline constexpr P Isolberor[] = {"nej", "ja"};
inline constexpr P LuftTemp[] = {"<11",   "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45", "46-50",
                                 "51-55", "56-60", "61-65", "66-70", "71-75", "76-80", "81-85", "86-90", "91-95"};
inline constexpr P MarkTemp[] = {"<-4",   "-4-0",  "1-5",   "6-10",  "11-15", "16-20", "21-25", "26-30", "31-35",
                                 "36-40", "41-45", "46-50", "51-55", "56-60", "61-65", "66-70", "71-75", "76-80"};
inline constexpr P Resistiv[] = {"0,5", "0,8", "1,0", "1,5", "2,0", "2,5", "3,0"};
inline constexpr P ForlDjup[] = {"0,25-0,7", "0,71-0,9", "0,91-1,1", "1,11-1,3"};
inline constexpr P Antal[] = {"1", "2", ">2"};
inline constexpr P Rannlok[] = {"Horisontellt", "Vertikalt"};
inline constexpr P Avstand[] = {"Utan avstånd", "Med avstånd"};
inline constexpr P MarkAvst[] = {"Inget avstånd", "En kabeldiameter", "0,125 m avstånd", "0,250 m avstånd",
                                 "0,500 m avstånd"};
inline constexpr P RorAvst[] = {"Inget avstånd", "0,25 m avstånd", "0,50 m avstånd", "1,00 m avstånd"};
inline constexpr P Nat[] = {"3-fas 400 V", "1-fas 230 V"};
inline constexpr P Krets[] = {"Fast ansluten", "Med uttag", "Matande ledning"};
inline constexpr P Tid[] = {"Automatiskt", "0,4 s", "5 s"};
inline constexpr P Karakteristik[] = {"B", "C", "D"};
}  // namespace kabelfaltposter

namespace kabelfaltbyggare {
constexpr Kabelfalt lista(std::string_view namn, std::string_view rubrik, std::span<const std::string_view> poster,
                          int Kabelfall::*index, bool efterVarde = false)
{
    return {namn, rubrik, Faltslag::Lista, poster, index, nullptr, efterVarde};
}
constexpr Kabelfalt text(std::string_view namn, std::string_view rubrik, std::string Kabelfall::*text)
{
    return {namn, rubrik, Faltslag::Text, {}, nullptr, text};
}
constexpr Kabelfalt antal(std::string_view namn, std::string_view rubrik, std::string Kabelfall::*text)
{
    Kabelfalt f = kabelfaltbyggare::text(namn, rubrik, text);
    f.antal = true;
    return f;
}
constexpr Kabelfalt villkor(std::string_view namn, std::string_view rubrik, std::string Kabelfall::*text,
                            double hogst = 0)
{
    Kabelfalt f{namn, rubrik, Faltslag::Villkorstal, {}, nullptr, text};
    f.ovrig = true;
    f.hogst = hogst;
    return f;
}
// A list of the other conditions.
constexpr Kabelfalt villkorslista(std::string_view namn, std::string_view rubrik,
                                  std::span<const std::string_view> poster, int Kabelfall::*index)
{
    Kabelfalt f = lista(namn, rubrik, poster, index);
    f.ovrig = true;
    return f;
}
constexpr Kabelfalt namn(std::string_view namn, std::string_view rubrik, std::string Kabelfall::*text)
{
    Kabelfalt f{namn, rubrik, Faltslag::Namn, {}, nullptr, text};
    f.ovrig = true;
    return f;
}
constexpr Kabelfalt iListfonstret(Kabelfalt f)
{
    f.listfonster = true;
    return f;
}
}  // namespace kabelfaltbyggare

// In the order a list writes its columns, which is also the order a row's cells are set in
// the window and on a case (see Ange_Radval).
inline constexpr auto Kabelfalten = [] {
    namespace p = kabelfaltposter;
    using namespace kabelfaltbyggare;
    using K = Kabelfall;
    return std::to_array<Kabelfalt>({
        lista("SSTab1", "Sida", p::Sida, &K::Sida),
        text("InmatnText", "Area eller inställning", &K::InmatnText),
        lista("InmatnBox", "Skydd", p::InmatnBox, &K::InmatnBox),
        lista("Ledning", "Kabeltyp", p::Ledning, &K::Ledning),
        lista("Material", "Material", p::Material, &K::Material),
        lista("Isol", "Isolering", p::Isol, &K::Isol),
        lista("Isolberor", "Beröring", p::Isolberor, &K::Isolberor),
        antal("Paraledn", "Parallella", &K::Paraledn),
        lista("LuftTemp", "Lufttemperatur", p::LuftTemp, &K::LuftTemp),
        antal("Luftkab", "Anhopning luft", &K::Luftkab),
        Kabelfalt{"", "Förläggning", Faltslag::Forlaggning, {}},
        lista("Rannlok", "Rännor läge", p::Rannlok, &K::Rannlok),
        lista("Rannavst", "Rännor avstånd", p::Avstand, &K::Rannavst),
        lista("Antrann", "Antal rännor", p::Antal, &K::Antrann),
        lista("Stegavst", "Stegar avstånd", p::Avstand, &K::Stegavst),
        lista("Antsteg", "Antal stegar", p::Antal, &K::Antsteg),
        lista("MarkTemp", "Marktemperatur", p::MarkTemp, &K::MarkTemp),
        lista("Resistiv", "Värmeresistivitet", p::Resistiv, &K::Resistiv, true),
        lista("ForlDjup", "Förläggningsdjup", p::ForlDjup, &K::ForlDjup),
        antal("Markkab", "Anhopning mark", &K::Markkab),
        lista("MarkAvst", "Avstånd mark", p::MarkAvst, &K::MarkAvst),
        antal("Markror", "Anhopning rör", &K::Markror),
        lista("RorAvst", "Avstånd rör", p::RorAvst, &K::RorAvst),
        iListfonstret(namn("MatasFran", "Matas från", &K::MatasFran)),
        iListfonstret(villkor("Langd", "Längd", &K::Langd)),
        villkorslista("Nat", "Nät", p::Nat, &K::Nat),
        villkor("Belastning", "Belastningsström", &K::Belastning),
        villkor("Cosfi", "cos φ", &K::Cosfi, 1),
        villkor("Ik1", "Ik1 min", &K::Ik1),
        villkor("Ik3", "Ik3 max", &K::Ik3),
        villkorslista("Krets", "Krets", p::Krets, &K::Krets),
        villkorslista("Tid", "Utlösningstid", p::Tid, &K::Tid),
        villkorslista("Karakteristik", "Karakteristik", p::Karakteristik, &K::Karakteristik),
        villkor("Momentan", "Momentan utlösning", &K::Momentan),
        villkor("I2t", "I²t", &K::I2t),
        villkor("Brytformaga", "Brytförmåga", &K::Brytformaga),
        villkor("Vald", "Valt skydd", &K::Vald),
        villkor("MaxFall", "Max spänningsfall", &K::MaxFall),
    });
}();

// A field's place in the table, by its value in the case; the table's size for none.
constexpr std::size_t Faltplats(int Kabelfall::*index)
{
    for (std::size_t i = 0; i < Kabelfalten.size(); ++i)
        if (Kabelfalten[i].index == index) return i;
    return Kabelfalten.size();
}
constexpr std::size_t Faltplats(std::string Kabelfall::*text)
{
    for (std::size_t i = 0; i < Kabelfalten.size(); ++i)
        if (Kabelfalten[i].text == text) return i;
    return Kabelfalten.size();
}

// The item a list field holds as the window shows it; empty while none is selected.
inline std::string Vald_Post(std::span<const std::string_view> poster, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < poster.size() ? std::string(poster[static_cast<std::size_t>(i)])
                                                                 : std::string();
}

// A field's value as the window shows it: a list's item, empty while nothing is selected
// (the installation boxes have none), a box's text as it is.
inline std::string Falttext(const Kabelfalt& f, const Kabelfall& fall)
{
    if (f.index) return Vald_Post(f.poster, fall.*f.index);
    return f.text ? fall.*f.text : std::string();
}
template <class T>
std::string Falttext(T Kabelfall::*falt, const Kabelfall& fall)
{
    return Falttext(Kabelfalten[Faltplats(falt)], fall);
}

// The field of a control's name or a column heading; nullptr for neither.
constexpr const Kabelfalt* Hitta_Kabelfalt(std::string_view namn)
{
    for (const Kabelfalt& f : Kabelfalten)
        if (f.rubrik == namn || (!f.namn.empty() && f.namn == namn)) return &f;
    return nullptr;
}

}  // namespace dim
