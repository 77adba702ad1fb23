#include "conditions/Ik1franmatare.h"

#include "common/Talformer.h"
#include "conditions/Villkorstal.h"

namespace dim {

std::optional<Rutforval> Ik1_Fran_Matare(const Natuppgifter& n, std::string_view matasFran)
{
    const Natuppgifter::Start* s = n.matad();
    // A feeder the tree refuses is still the row's feeder: the box takes no value there either.
    if (!s && Ar_Tom(matasFran)) return std::nullopt;
    const std::string tomRuta = "; lämna rutan tom, ett värde här är ett fel på en matad rad";
    if (s && s->Ik1)
        return Rutforval{Hela(*s->Ik1) + " från ”" + s->Matare + "”",
                         "Raden matas från ”" + s->Matare +
                             "”: Ik1 min vid kabelns början är Ik1 vid slutet av den matande ledningen" + tomRuta};
    return Rutforval{"från matande ledningen",
                     "Raden matas från en annan rad: Ik1 min vid kabelns början kommer från den matande ledningen" +
                         tomRuta};
}

}  // namespace dim
