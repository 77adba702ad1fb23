// The installation tree on a long list: builds the tree of n rows (a point of connection per
// 1000 rows, a sub-board per 50, final circuits in between, each listed after what it feeds) and reads every row's figures and reason, as the list mode will. Prints the
// rows per second; bench/nat.sh measures the peak memory around it.
//   dim_natminne <rows>
#include "network/Ledningsnat.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const long antal = argc > 1 ? std::atol(argv[1]) : 100000;
    if (antal <= 0) return 2;
    const auto start = std::chrono::steady_clock::now();
    dim::Natbyggare byggare;
    std::string namn, matare;
    for (long i = 0; i < antal; ++i) {
        // Groups come first in each block of 50, so feeders follow what they feed.
        const long block = i / 50, iBlock = i % 50, servis = i / 1000;
        dim::Natrad r;
        r.Langd = 20 + static_cast<double>(i % 37);
        r.Area = 2.5;
        r.Har_Stromvarde = true;
        r.Z_Per_Meter = 0.018;
        r.Spanningsfall = 0.4;
        r.Belastning = 10;
        if (iBlock == 49 && block % 20 == 19) {
            namn = "Servis " + std::to_string(servis);
            matare.clear();
            r.Ik1_Min = 3000;
            r.Ik3_Max = 10000;
            r.Area = 240;
        } else if (iBlock == 48) {
            namn = "UC " + std::to_string(block);
            matare = "Servis " + std::to_string(servis);
            r.Area = 95;
        } else {
            namn = "Grupp " + std::to_string(i);
            matare = "UC " + std::to_string(block);
        }
        r.Beteckning = namn;
        r.Matas_Fran = matare;
        byggare.laggTill(r);
    }
    const dim::Ledningsnat nat = std::move(byggare).bygg();
    const auto byggd = std::chrono::steady_clock::now();
    double summa = 0;
    std::size_t orsaker = 0;
    for (std::size_t i = 0; i < nat.antal(); ++i) {
        const dim::Natutfall u = nat.utfall(i);
        if (u.Ik3_Slut) summa += *u.Ik3_Slut;
        orsaker += nat.orsak(i).size();
    }
    const auto last = std::chrono::steady_clock::now();
    const double tBygg = std::chrono::duration<double>(byggd - start).count();
    const double tLas = std::chrono::duration<double>(last - byggd).count();
    std::printf("%ld rader: byggt på %.3f s (%.0f rader/s), läst på %.3f s; kontrollsumma %.0f, %zu tecken orsaker\n",
                antal, tBygg, antal / tBygg, tLas, summa, orsaker);
    return 0;
}
