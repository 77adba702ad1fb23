/*
 * Turns a row's state into the text a user reads and into the cell that the text concerns. Both
 * methods read only what the builder decided: the state picks between a fault further up and one
 * of the row's own, and the fault code then picks the wording.
 */
#include "network/Ledningsnat.h"

#include "network/Natlager.h"

#include <string>

namespace dim {
namespace {

std::string citerad(std::string_view namn) { return "”" + std::string(namn) + "”"; }

const char* bristtext(Brist b)
{
    switch (b) {
    case Brist::Langd: return "saknar längd";
    case Brist::Area: return "saknar area";
    case Brist::Stromvarde: return "saknar strömvärde";
    case Brist::Parallella: return "har inget heltal parallella kablar";
    case Brist::Utanfor: return "kontrolleras inte";
    case Brist::Ingen: break;
    }
    return "";
}

}  // namespace

// The state is read first, since a row held back by another has no fault code of its own and must
// name the row at fault.
std::string Ledningsnat::orsak(std::size_t rad) const
{
    const Natnod& n = lager_->nod(rad);
    const auto matarnamn = [&] { return citerad(n.matasFran()); };
    switch (n.lage) {
    case Radlage::Kontrollerad: return {};
    case Radlage::Ej_Dimensionerad:
        return "Matas från: matande ledningen " + citerad(lager_->nod(static_cast<std::size_t>(n.orsaksrad)).namn()) +
               " har ett fel.";
    case Radlage::Ej_Kontrollerad: {
        // The row named need not be the nearest feeder. If A lacks a length, B is fed from A and C
        // from B, then both B and C name A.
        const Natnod& o = lager_->nod(static_cast<std::size_t>(n.orsaksrad));
        return "matande ledningen " + citerad(o.namn()) + " " + bristtext(o.brist);
    }
    case Radlage::Fel: break;
    }
    switch (n.fel) {
    case Natfel::Okant_Namn: return "Matas från: ingen rad heter " + matarnamn() + ".";
    case Natfel::Dubbelt_Namn: return "Matas från: flera rader heter " + matarnamn() + ".";
    case Natfel::Slinga: return "Matas från: raden ingår i en slinga genom " + matarnamn() + ".";
    case Natfel::Annat_Nat: return "Matas från: " + matarnamn() + " är enfas; en trefasrad kan inte matas från den.";
    case Natfel::Ik1_Pa_Matad:
        return "Ik1 min: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från " + matarnamn() +
               ".";
    case Natfel::Ik3_Pa_Matad:
        return "Ik3 max: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från " + matarnamn() +
               ".";
    case Natfel::Eget_Fel:
    case Natfel::Inget: break;
    }
    // Reached for a fault in a cell of the row's own, which leaves the wording to the caller.
    return {};
}

std::optional<Felcell> Ledningsnat::felcell(std::size_t rad) const
{
    const Natnod& n = lager_->nod(rad);
    switch (n.fel) {
    case Natfel::Inget:
    case Natfel::Eget_Fel: return std::nullopt;
    case Natfel::Ik1_Pa_Matad: return Felcell::Ik1_Min;
    case Natfel::Ik3_Pa_Matad: return Felcell::Ik3_Max;
    // The remaining faults all concern the feeder's name or the feeder itself, so they point at
    // the same cell.
    default: return Felcell::Matas_Fran;
    }
}

}  // namespace dim
