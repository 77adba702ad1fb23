/*
 * Turns the argument vector into one outcome: the help text, the version, a sized list, or
 * nothing, which leaves the start to the window. The arguments are first gathered into a Val,
 * faults included, and kor then picks the outcome. For a list, korLista opens the source, settles
 * its encoding and passes the decoding source to tillFil or tillStandardUt, which differ only in
 * the sink they give Dimensionera_Lista. Messages go to the fel stream, so the ut stream carries
 * nothing but the text asked for, and every outcome but the window ends in one of the Status_
 * values.
 */
#include "cablelist/Kommandorad.h"

#include "cablelist/Avbrott.h"
#include "cablelist/Celltext.h"
#include "cablelist/Filkalla.h"
#include "cablelist/Teckenkodning.h"
#include "cablelist/Kabellista.h"
#include "cablelist/Kolumner.h"
#include "cablelist/Utfil.h"
#include "common/Programversion.h"

#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dim {
namespace {

// The line %KOLUMNER% is replaced by hjalptext() and must stay in the text, alone on its line.
constexpr const char* Hjalptext = R"(Användning:
  dimensionering [LISTA.csv]                   öppnar fönstret, med kabellistan
  dimensionering --lista LISTA.csv [--ut UT.csv]
                                               dimensionerar varje rad i en kabellista
  dimensionering --help                        visar den här texten
  dimensionering --version                     visar programmets version

Kabellistan är en CSV-fil så som ett svenskt kalkylprogram sparar den: semikolon
mellan fälten, decimalkomma, UTF-8 med eller utan BOM och en rubrikrad. Kolumnerna
heter som fönstrets fält, i valfri ordning, och listval skrivs som i fönstret
("Flerledare", "Cu/Cu", "26-30"). En tom cell får fönstrets startvärde; en tömd
ruta skrivs [] och en text med blanksteg i kanterna inom hakparenteser, "[ 25]".
Varje rad räknas som om den matats in i ett nyöppnat fönster.

Sida är "ström" eller "area", Beröring "ja" eller "nej". Förläggning anger de
ikryssade rutorna förenade med +, till exempel DirLuft14 eller DirLuft13+Mark1:
DirLuft1 till DirLuft15 (DIREKT UTAN RÖR) och RorLuft1 till RorLuft7 (I RÖR),
numrerade uppifrån med vänstra kolumnen först, Mark1 (DIREKT I MARK) och Mark2
(I RÖR I MARK); "ingen" när ingen ruta är ikryssad.

%KOLUMNER%
Listan skrivs tillbaka med sina kolumner och resultaten Strömvärde,
Förläggningssätt, Reduktionsfaktor, Resultat och Skyddets inställning, och, på
en rad med Längd, de övriga villkoren: Överlastvillkor, Spänningsfall %,
Spänningsfall totalt %, Ik1 vid slutet, Ik3 max vid början, Ik3 max vid slutet,
Ia, Felström i skyddet, I²t vid fel, Utlösningsvillkor, Kortslutningsvillkor och
Spänningsfallsvillkor (ja eller nej), Största längd, Brytvillkor (ja eller nej)
och Selektivitet. En rad med Matas från räknas från slutet av den rad som har
den Beteckningen, och Ik1 min och Ik3 max anges bara på en rad utan Matas från.
En rad som inte går att läsa räknas inte och får en förklaring i kolumnen Fel.

Alternativ:
  --lista LISTA.csv   kabellistan som ska dimensioneras
  --ut UT.csv         skriv resultatet hit (ersätter filen först när allt är klart);
                      en vanlig fil som du får skriva, eller ett nytt namn i en
                      befintlig mapp; en symbolisk länk följs och behålls. Utan --ut
                      skrivs det till standard ut, som också är vägen till en
                      rörledning eller en enhet
  -h, --help          visa den här texten
  --version           visa programmets version

Slutstatus:
  0  alla rader dimensionerades
  1  minst en rad har ett fel (se kolumnen Fel); övriga rader dimensionerades
  2  fel på kommandoraden, listan gick inte att läsa, resultatet gick inte att
     skriva eller minnet räckte inte; UT.csv är då som förut
  128+N  avbruten av signal N (143 för SIGTERM, 130 för Ctrl+C); UT.csv är som
     förut och ingen halvskriven fil blir kvar
)";

// The headings as the catalogue holds them, wrapped as the rest of the text.
std::string kolumnlista()
{
    // Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is
    // skipped, so "ö" with its two bytes counts as one and lines with Swedish letters wrap at the
    // same width as the others.
    const auto tecken = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    const Kolumner kolumner;
    const std::vector<Kolumn>& alla = kolumner.alla();
    std::string ut = "Kolumner:";
    std::size_t rad = tecken(ut);
    for (std::size_t i = 0; i < alla.size(); ++i) {
        const std::string ord = " " + alla[i].rubrik + (i + 1 < alla.size() ? "," : ".");
        // Each word brings its own leading space and its comma or full stop, so the test covers
        // all that would be added. "Kolumner:" takes 9 columns and " Beteckning," 12, which gives
        // 21. A new line starts with one space, counted in rad, and the word's own space makes the
        // indent two.
        if (rad + tecken(ord) > 80) {
            ut += "\n ";
            rad = 1;
        }
        ut += ord;
        rad += tecken(ord);
    }
    // The placeholder's own line break is replaced with it, so two are added here: one ends the
    // last line, the other leaves a blank line before the next paragraph.
    return ut + "\n\n";
}

// The placeholder must be found: with find giving npos, replace would throw std::out_of_range,
// which Kor_Kommandorad does not catch.
std::string hjalptext()
{
    std::string text = Hjalptext;
    const std::string platshallare = "%KOLUMNER%\n";
    text.replace(text.find(platshallare), platshallare.size(), kolumnlista());
    return text;
}

// An empty optional means that the option was not given, or was given without a value, in which
// case fel is set as well.
struct Val {
    bool hjalp = false;
    bool version = false;
    std::optional<std::string> lista;
    std::optional<std::string> ut;
    std::vector<std::string> okanda;
    std::string fel;  // the first fault of the command line itself
};

// "--lista FIL" and "--lista=FIL"; true when arg was this option.
bool lasAlternativ(std::string_view namn, const std::vector<std::string_view>& arg, std::size_t& i,
                   std::optional<std::string>& varde, std::string& fel)
{
    const std::string_view a = arg[i];
    // A longer word with the same beginning is not this option: "--listan" has 'n' where
    // "--lista=FIL" has '=', and so ends among the unknown arguments.
    if (a != namn && !(a.size() > namn.size() && a.substr(0, namn.size()) == namn && a[namn.size()] == '='))
        return false;
    // The separate form moves the caller's index past the value, so that it is not read as an
    // argument of its own. The next argument is taken whatever it looks like: in "--lista --ut"
    // the file name is "--ut".
    std::optional<std::string> v;
    if (a.size() > namn.size())
        v = std::string(a.substr(namn.size() + 1));
    else if (i + 1 < arg.size())
        v = std::string(arg[++i]);
    // An empty value, as in "--lista=", is refused like a missing one. The test for a repeated
    // option must come before varde is assigned, and neither test replaces an earlier fault. The
    // result is true even for a faulty option, which keeps it out of okanda.
    if (fel.empty() && (!v || v->empty())) fel = std::string(namn) + " behöver ett filnamn.";
    if (fel.empty() && varde) fel = std::string(namn) + " står två gånger.";
    varde = v;
    return true;
}

Val tolka(int argc, const char* const* argv)
{
    // Skips the program name. An argc of 0 gives an empty range instead of one that starts past
    // its end.
    const std::vector<std::string_view> arg(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    Val val;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        if (arg[i] == "--help" || arg[i] == "-h")
            val.hjalp = true;
        else if (arg[i] == "--version")
            val.version = true;
        else if (!lasAlternativ("--lista", arg, i, val.lista, val.fel) &&
                 !lasAlternativ("--ut", arg, i, val.ut, val.fel))
            val.okanda.emplace_back(arg[i]);
    }
    // These rules need the whole line, as the options may come in either order. Unknown arguments
    // are a fault only beside --lista; without it they are left for the window's start.
    if (val.fel.empty() && val.ut && !val.lista) val.fel = "--ut gäller bara tillsammans med --lista.";
    if (val.fel.empty() && val.lista && !val.okanda.empty()) val.fel = "Okänt argument " + Citerad(val.okanda[0]) + ".";
    return val;
}

// Reached only when the whole result is written, so Status_Radfel still means a complete list.
int radfel(const Listsumma& summa, std::ostream& fel)
{
    if (summa.felrader == 0) return Status_Klar;
    fel << summa.felrader << " av " << summa.rader << " rader har fel och dimensionerades inte; se kolumnen "
        << Citerad("Fel") << ".\n";
    return Status_Radfel;
}

// Faults of the file itself name it alone; faults of its text say that it is no list.
int lasfel(const Val& val, const Filkalla& in, const std::string& orsak, std::ostream& fel)
{
    // Dereferencing val.lista relies on kor, which goes on to korLista only when a list was named.
    if (!in.fel().empty())
        fel << in.fel() << '\n';
    else
        fel << "Kan inte läsa " << Citerad(*val.lista) << " som kabellista: " << orsak << '\n';
    return Status_Fel;
}

// Reading goes through in, which decodes; kallfil is the file beneath it, passed along only for
// its error text.
int tillFil(const Val& val, const Filkalla& kallfil, Kalla& in, std::ostream& fel)
{
    std::string orsak;
    Stada_Vid_Avbrott();
    Utfil fil;
    if (!fil.oppna(*val.ut, orsak)) {
        fel << orsak << '\n';
        return Status_Fel;
    }
    const std::optional<Listsumma> summa = Dimensionera_Lista(
        in,
        [&](std::string_view text) {
            fil.skriv(text);
            // A failed write stops the sizing, but Dimensionera_Lista still returns a sum for the
            // rows done by then. The sum therefore does not show that the file was written;
            // slutfor has to be asked before any status is given.
            return fil.ok();
        },
        orsak);
    if (!summa) return lasfel(val, kallfil, orsak, fel);
    if (!fil.slutfor(orsak)) {
        fel << orsak << '\n';
        return Status_Fel;
    }
    return radfel(*summa, fel);
}

int tillStandardUt(const Val& val, const Filkalla& kallfil, Kalla& in, std::ostream& ut, std::ostream& fel)
{
    std::string orsak;
    const std::optional<Listsumma> summa = Dimensionera_Lista(
        in,
        [&](std::string_view text) {
            return static_cast<bool>(ut.write(text.data(), static_cast<std::streamsize>(text.size())));
        },
        orsak);
    if (!summa) return lasfel(val, kallfil, orsak, fel);
    // A stream that failed during the run stays failed, so this one test catches both a write that
    // stopped the sizing and a failure in the last flush.
    if (!(ut << std::flush)) {
        fel << "Kan inte skriva resultatet till standard ut.\n";
        return Status_Fel;
    }
    return radfel(*summa, fel);
}

int korLista(const Val& val, std::ostream& ut, std::ostream& fel)
{
    std::string orsak;
    Filkalla in;
    if (!in.oppna(*val.lista, orsak)) {
        fel << orsak << '\n';
        return Status_Fel;
    }
    const std::optional<Teckenkodning> kodning = Avgor_Teckenkodning(in, orsak);
    if (!kodning) return lasfel(val, in, orsak, fel);
    // The notice goes to the error stream, as standard output may be carrying the list itself, and
    // the run goes on.
    if (*kodning == Teckenkodning::Windows1252) fel << Last_Som_Windows1252 << '\n';
    // Declared after in, which it reads from, so that it is destroyed first.
    Kodadkalla kodad(in, *kodning);
    return val.ut ? tillFil(val, in, kodad, fel) : tillStandardUt(val, in, kodad, ut, fel);
}

std::optional<int> kor(int argc, const char* const* argv, std::ostream& ut, std::ostream& fel)
{
    const Val val = tolka(argc, argv);
    // Help and version come before the fault test: "--help --ut" lacks a file name but still shows
    // the help and ends with 0.
    if (val.hjalp) {
        // The flush is part of the condition, so output that fails only when the buffer is emptied
        // gives Status_Fel too.
        if (ut << hjalptext() << std::flush) return Status_Klar;
        fel << "Kan inte skriva hjälptexten till standard ut.\n";
        return Status_Fel;
    }
    if (val.version) {
        if (ut << "dimensionering " << Programversion << '\n' << std::flush) return Status_Klar;
        fel << "Kan inte skriva versionen till standard ut.\n";
        return Status_Fel;
    }
    if (!val.fel.empty()) {
        fel << val.fel << " Skriv " << Citerad("dimensionering --help") << " för hjälp.\n";
        return Status_Fel;
    }
    if (!val.lista) return std::nullopt;
    return korLista(val, ut, fel);
}

}  // namespace

// The memory a row takes is bounded, but the system may still refuse it; the output file
// goes with the stack, so the target stays as it was.
std::optional<int> Kor_Kommandorad(int argc, const char* const* argv, std::ostream& ut, std::ostream& fel)
{
    try {
        return kor(argc, argv, ut, fel);
    } catch (const std::bad_alloc&) {
        fel << "Minnet räcker inte för att dimensionera listan.\n";
        return Status_Fel;
    }
}

}  // namespace dim
