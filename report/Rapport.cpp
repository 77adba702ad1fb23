/*
 * Draws the sketch and then the text lines, both from one Kabelbeteckning so that they name the
 * same cable.
 */
#include "report/Rapport.h"

#include "report/Kabelbeteckning.h"
#include "report/Rapportform.h"
#include "report/Rapportrader.h"
#include "report/Rityta.h"
#include "report/Skiss.h"

#include <string>

namespace dim {

void Rita_Rapport(const Utfall& u, char decimaltecken, Rityta& yta, const Rapportform& form)
{
    const Kabelbeteckning k = Las_Kabelbeteckning(u);
    Rita_Skiss(u, k, yta, form);

    // Only y is set here; x stays where the sketch left it until the first non-blank line.
    yta.Satt_Position({yta.Position().x, Rapportrader_Y});
    for (const std::string& rad : Rapportrader(u, k, decimaltecken)) {
        // A blank line stands where the previous line left the position.
        if (!rad.empty()) yta.Satt_Position({form.marginal, yta.Position().y});
        yta.Skriv_Rad(rad);
    }
}

void Granska(const Utfall& u, char decimaltecken, Rityta& yta)
{
    // Cleared first, so a repeated call does not draw over the earlier report.
    yta.Rensa();
    Rita_Rapport(u, decimaltecken, yta, Rapportform::Skarm());
}

}  // namespace dim
