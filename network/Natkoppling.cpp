/*
 * Carries figures both ways between a row's conditions case and the tree. The case is first
 * flattened into a plain row, and once the tree has worked out its start values, these are laid
 * back into a copy of the case for the row's own conditions. A notice covers a feeding row whose
 * circuit kind differs. No state is shared between the calls.
 */
#include "network/Natkoppling.h"

#include "conditions/Spanningsfall.h"
#include "conditions/Startvarden.h"
#include "conditions/Utlosning.h"

namespace dim {

Natrad Natrad_For_Fall(const Villkorsfall& v, bool harLangd, bool harStromvarde)
{
    Natrad r;
    r.Fasfaktor = v.Fasfaktor;
    r.Ik1_Min = v.Ik1;
    if (harLangd) r.Langd = v.Langd;
    // With either area at 0 or below, Area stays empty, so the loop per metre and the voltage drop
    // further down keep their 0.
    if (v.Area > 0 && v.Area_PE > 0) r.Area = v.Area;
    r.Har_Stromvarde = harStromvarde;
    r.Parallella = v.Parallella;
    r.Fas = v.Fas;
    r.Belastning = v.Belastning;
    if (r.Area) r.Z_Per_Meter = Slingimpedans_Per_Meter(v);
    if (r.Area && harLangd && harStromvarde) r.Spanningsfall = Spanningsfall_Procent(v, v.Langd);
    r.Skydd.Typ = v.Skydd;
    r.Skydd.Varde = v.Skyddsvarde;
    r.Skydd.Karakteristik = v.Karakteristik;
    r.Skydd.Momentan = v.Momentan;
    r.Skydd.Parallella = v.Parallella;
    return r;
}

std::optional<Villkorsfall> Villkorsfall_I_Natet(Villkorsfall v, const Natutfall& u)
{
    if (u.Lage != Radlage::Kontrollerad) return std::nullopt;
    return Med_Startvarden(std::move(v), u.Matare.has_value(), u.Ik1_Borjan, u.Spanningsfall_Borjan,
                           u.Fordelningskrets);
}

std::string Kretsnotis(const Villkorsfall& v, const Natutfall& u)
{
    if (!u.Fordelningskrets || v.Krets == Kretstyp::Matande_Ledning) return {};
    return "Raden matar andra rader och räknas därför som matande ledning, med 5 s vid Automatiskt, fast Krets "
           "inte är ”Matande ledning”.";
}

}  // namespace dim
