// Random use of the window model: seeded sequences of user actions (ticks, list items,
// options, typed, pasted, emptied and left text, page switches, the review), with the
// window's invariants checked after every action. The seed and the last actions are printed on
// failure; DIM_SLUMPFRO=<seed> replays one sequence.
#include "cablelist/Csv.h"
#include "cablelist/Radfall.h"
#include "records/Radval.h"
#include "document/Fonsterkoppling.h"
#include "document/Kabelprojekt.h"
#include "report/Inspelning.h"
#include "report/Rapport.h"
#include "tests/window/Fonster.h"
#include "window/Modellfonster.h"
#include "window/Radmodell.h"
#include "window/Fonsterinmatning.h"
#include "window/Rapportfall.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace dim::test {
namespace {

constexpr int Antal_Handlingar = 100000;
#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers, which look for memory faults, a fresh window after every tenth
// action keeps one sequence near twenty seconds; the plain run compares after every one.
constexpr int Jamforelseintervall = 10;
#else
constexpr int Jamforelseintervall = 1;
#endif
// The most calculations one action may run, nested ones included. All 24 boxes ticked and
// then ALUS chosen runs 26; an ordinary action runs 1 to 4.
constexpr int Storsta_Antal_Berakningar = 30;

// Texts a user may type or paste: numbers of every form, counts, words, non-ASCII, blanks
// and now and then a very long text.
class Textkalla {
public:
    explicit Textkalla(std::mt19937_64& slump) : s_(slump) {}

    std::string text()
    {
        const int r = tal(0, 99);
        if (r < 25) return siffertal();
        if (r < 45) return std::to_string(tal(-2, 25)) + (tal(0, 3) == 0 ? ",5" : "");
        if (r < 55) return valj({"1e308", "1e307", "2e304", "1e400", "-1e308", "1e-5", "0,0001", "65536", "24000",
                                 "23500", "1,8e308", "4,9e-324", "9999", "0", "-0", "+3"});
        if (r < 65) return blandat(tal(0, 12), "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 ,.-+eEdD");
        if (r < 75) return ickeAscii();
        if (r < 80) return "";
        if (r < 83) return langText();
        return blandat(tal(1, 20), "0123456789 ,.,.eEdD+-\t\n\r");
    }

    int tal(int fran, int till) { return std::uniform_int_distribution<int>(fran, till)(s_); }

    std::string valj(std::initializer_list<const char*> av)
    {
        return *(av.begin() + tal(0, static_cast<int>(av.size()) - 1));
    }

private:
    std::string siffertal()
    {
        std::string t = tal(0, 5) == 0 ? "-" : "";
        t += std::to_string(tal(0, 100000));
        if (tal(0, 1)) t += (tal(0, 1) ? "," : ".") + std::to_string(tal(0, 999));
        if (tal(0, 3) == 0) t += std::string(tal(0, 1) ? "e" : "E") + (tal(0, 1) ? "-" : "") + std::to_string(tal(0, 400));
        if (tal(0, 5) == 0) t += " A";
        return t;
    }

    std::string blandat(int langd, const std::string& tecken)
    {
        std::string t;
        for (int i = 0; i < langd; ++i) t += tecken[static_cast<std::size_t>(tal(0, static_cast<int>(tecken.size()) - 1))];
        return t;
    }

    std::string ickeAscii()
    {
        static const std::vector<std::string> delar = {"å", "ä", "ö", "Å", "Ö", "°", "µ", "²", "€", "日本", "😀",
                                                       "１２", "٣", "½", "\u00a0", "−", "2", ",", "5"};
        std::string t;
        for (int i = tal(1, 6); i > 0; --i) t += delar[static_cast<std::size_t>(tal(0, static_cast<int>(delar.size()) - 1))];
        return t;
    }

    std::string langText()
    {
        const int langd = tal(1000, 5000);
        switch (tal(0, 3)) {
        case 0: return "1" + std::string(static_cast<std::size_t>(langd), '0') + ",5";
        case 1: return "0," + std::string(static_cast<std::size_t>(langd), '0') + "1e" + std::to_string(langd);
        case 2: return std::string(static_cast<std::size_t>(langd), ' ') + "3,25";
        default: return blandat(langd, "0123456789 ,.eåäö");
        }
    }

    std::mt19937_64& s_;
};

// A window started afresh and brought to the inputs of another through its controls, in an
// order in which no handler undoes an input set before it: the cable first, then the
// hanging box, material and insulation, the counts, the ground boxes before their spacing,
// the other boxes, options and lists, the typed value, and the page last.
void Bringa_Till(NyOverlast& ny, const NyOverlast& f)
{
    ny.Ledning.setValtIndex(f.Ledning.valtIndex());
    ny.DirLuft(15).setVarde(f.DirLuft(15).varde());
    ny.Material.setValtIndex(f.Material.valtIndex());
    ny.Isol.setValtIndex(f.Isol.valtIndex());
    ny.Isolberor.setVarde(f.Isolberor.varde());
    ny.Paraledn.setText(f.Paraledn.text());
    ny.Luftkab.setText(f.Luftkab.text());
    ny.Markkab.setText(f.Markkab.text());
    ny.Markror.setText(f.Markror.text());
    ny.Mark1.setVarde(f.Mark1.varde());
    ny.Mark2.setVarde(f.Mark2.varde());
    const auto alternativ = [](Grupp<Alternativknapp>& till, const Grupp<Alternativknapp>& fran) {
        for (int i : fran.index())
            if (fran(i).vald()) till(i).valj();
    };
    alternativ(ny.MarkAvst, f.MarkAvst);
    alternativ(ny.RorAvst, f.RorAvst);
    for (int i = 1; i <= 14; ++i) ny.DirLuft(i).setVarde(f.DirLuft(i).varde());
    for (int i = 1; i <= 7; ++i) ny.RorLuft(i).setVarde(f.RorLuft(i).varde());
    alternativ(ny.Rannlok, f.Rannlok);
    alternativ(ny.Rannavst, f.Rannavst);
    alternativ(ny.Stegavst, f.Stegavst);
    for (auto [till, fran] : {std::pair{&ny.LuftTemp, &f.LuftTemp}, {&ny.MarkTemp, &f.MarkTemp},
                              {&ny.Resistiv, &f.Resistiv}, {&ny.ForlDjup, &f.ForlDjup}, {&ny.Antrann, &f.Antrann},
                              {&ny.Antsteg, &f.Antsteg}, {&ny.InmatnBox, &f.InmatnBox}})
        till->setValtIndex(fran->valtIndex());
    ny.InmatnText.setText(f.InmatnText.text());
    ny.SSTab1.setFlik(f.SSTab1.flik());
}

// What the calculation leaves beside the texts and colours: the winner and its factor.
struct Vinnare {
    std::int16_t ror, dir, mark1, mark2;
    float faktor;
    friend bool operator==(const Vinnare&, const Vinnare&) = default;
};

Vinnare vinnare(const NyOverlast& f)
{
    return {f.T.Vald_RorLuft, f.T.Vald_DirLuft, f.T.Vald_Mark1, f.T.Vald_Mark2, f.T.Tot_Faktor};
}

// The review window as the model sees it: the report drawn afresh on a recording.
struct Granskning : Granskare {
    explicit Granskning(NyOverlast& f) : f_(f) {}
    void Granska() override
    {
        dim::Granska(Forbered_Fallet_For_Rapport(f_), f_.decimaltecken(), yta);
        ++antal;
    }
    // Printing needs a printer; the printing tests have their own.
    void Skriv_Ut() override {}
    NyOverlast& f_;
    Inspelning yta;
    int antal = 0;
};

class Slumpanvandning : public testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override
    {
        f.anslut(granskning);
        f.Form_Load();
    }

    // The focus moves to the control acted on; the text box that had it loses it first.
    void rora(Kontroll* kontroll)
    {
        if (fokus && fokus != kontroll) {
            Textruta* lamnad = fokus;
            fokus = nullptr;
            lamnad->tappaFokus();
        }
        for (Textruta* t : textrutor())
            if (t == kontroll) fokus = t;
    }

    std::vector<Textruta*> textrutor() { return {&f.InmatnText, &f.Paraledn, &f.Luftkab, &f.Markkab, &f.Markror}; }

    template <class T>
    std::vector<T*> synliga(std::vector<T*> alla)
    {
        std::erase_if(alla, [](T* k) { return !k->synlig(); });
        return alla;
    }

    void handling()
    {
        const int slag = kalla.tal(0, 99);
        if (slag < 30) return kryssa();
        if (slag < 45) return valjPost();
        if (slag < 52) return valjAlternativ();
        if (slag < 72) return skrivText();
        if (slag < 82) return tangent();
        if (slag < 88) return tomma();
        if (slag < 93) return lamna();
        if (slag < 97) return bytSida();
        return granska();
    }

    void granska()
    {
        logga("Granska");
        rora(&f.Granska);
        const int fore = granskning.antal;
        f.Granska.klicka();
        EXPECT_EQ(granskning.antal, fore + 1) << "Granska opened no review";
        EXPECT_FALSE(granskning.yta.operationer().empty()) << "an empty report";
    }

    void kryssa()
    {
        std::vector<Kryssruta*> rutor = f.DirLuft.alla();
        for (Kryssruta* k : f.RorLuft.alla()) rutor.push_back(k);
        rutor.insert(rutor.end(), {&f.Mark1, &f.Mark2, &f.Isolberor});
        rutor = synliga(rutor);
        Kryssruta* k = rutor[static_cast<std::size_t>(kalla.tal(0, static_cast<int>(rutor.size()) - 1))];
        logga("kryssa " + k->objektnamn());
        rora(k);
        k->setVarde(k->ikryssad() ? 0 : 1);
    }

    void valjPost()
    {
        const auto listor = synliga<Kombinationsruta>({&f.Ledning, &f.Material, &f.Isol, &f.LuftTemp, &f.MarkTemp,
                                                       &f.Resistiv, &f.ForlDjup, &f.Antrann, &f.Antsteg, &f.InmatnBox});
        Kombinationsruta* k = listor[static_cast<std::size_t>(kalla.tal(0, static_cast<int>(listor.size()) - 1))];
        const int post = kalla.tal(0, static_cast<int>(k->poster().size()) - 1);
        logga("välj " + k->objektnamn() + " " + std::to_string(post));
        rora(k);
        k->setValtIndex(post);
    }

    void valjAlternativ()
    {
        std::vector<Alternativknapp*> knappar;
        const auto lagg = [&](Grupp<Alternativknapp>& g, bool synlig) {
            if (!synlig) return;
            for (Alternativknapp* a : g.alla())
                if (a->synlig()) knappar.push_back(a);
        };
        lagg(f.Rannlok, true);
        lagg(f.Rannavst, true);
        lagg(f.Stegavst, true);
        lagg(f.MarkAvst, f.Mavstand.synlig());
        lagg(f.RorAvst, f.Roravstand.synlig());
        if (knappar.empty()) return kryssa();
        Alternativknapp* a = knappar[static_cast<std::size_t>(kalla.tal(0, static_cast<int>(knappar.size()) - 1))];
        logga("alternativ " + a->objektnamn());
        rora(a);
        a->valj();
    }

    Textruta& slumpruta()
    {
        const auto rutor = synliga(textrutor());
        return *rutor[static_cast<std::size_t>(kalla.tal(0, static_cast<int>(rutor.size()) - 1))];
    }

    // The whole text replaced at once, as by selecting all and pasting.
    void skrivText()
    {
        Textruta& t = slumpruta();
        const std::string text = kalla.text();
        logga("skriv " + t.objektnamn() + " \"" + text.substr(0, 40) + (text.size() > 40 ? "…" : "") + "\"");
        rora(&t);
        t.setText(text);
    }

    // One key: a character added at the end, or the last one removed.
    void tangent()
    {
        Textruta& t = slumpruta();
        std::string text = t.text();
        if (kalla.tal(0, 2) == 0 && !text.empty()) {
            text.pop_back();
            // Never leave half a UTF-8 character behind.
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
        } else {
            text += kalla.valj({"0", "1", "2", "5", "9", ",", ".", "e", "-", " ", "a", "ö"});
        }
        logga("tangent " + t.objektnamn() + " -> \"" + text.substr(0, 40) + "\"");
        rora(&t);
        t.setText(text);
    }

    void tomma()
    {
        Textruta& t = slumpruta();
        logga("töm " + t.objektnamn());
        rora(&t);
        t.setText("");
        if (kalla.tal(0, 1)) {
            logga("lämna " + t.objektnamn());
            rora(nullptr);
        }
    }

    void lamna()
    {
        logga("lämna");
        rora(nullptr);
    }

    void bytSida()
    {
        logga("sida " + std::to_string(1 - f.SSTab1.flik()));
        rora(&f.SSTab1);
        f.SSTab1.setFlik(1 - f.SSTab1.flik());
    }

    void logga(std::string s)
    {
        senaste.push_back(std::move(s));
        if (senaste.size() > 12) senaste.pop_front();
    }

    std::string historia() const
    {
        std::ostringstream os;
        for (const std::string& s : senaste) os << "\n  " << s;
        return os.str();
    }

    // One input of the other conditions, a value its rule takes or empty. A text the rule
    // refuses opens as a row with an error, which the list's own tests cover.
    void villkor()
    {
        const auto text = [this](Textruta& t, std::initializer_list<const char*> rimliga) {
            rora(&t);
            t.setText(kalla.tal(0, 4) ? kalla.valj(rimliga) : "");
        };
        switch (kalla.tal(0, 9)) {
        case 0: return text(f.Langd, {"50", "120", "35,5", "400"});
        case 1: return text(f.Belastning, {"16", "63", "200"});
        case 2: return text(f.Cosfi, {"0,9", "1", "0,8"});
        case 3: return text(f.Ik1, {"500", "1200", "3000"});
        case 4: return text(f.Momentan, {"160", "800"});
        case 5: return text(f.I2t, {"1000", "25000"});
        case 6: return text(f.MaxFall, {"4", "2,5"});
        default: {
            Kombinationsruta* k = kalla.valj({"Nat", "Tid", "Karakteristik"}) == std::string("Nat") ? &f.Nat
                                  : kalla.tal(0, 1)                                                 ? &f.Tid
                                                                                                    : &f.Karakteristik;
            rora(k);
            k->setValtIndex(kalla.tal(0, static_cast<int>(k->poster().size()) - 1));
        }
        }
    }

    // While an emptied count box has the focus, its rule has not run yet.
    bool tomtAntalMedFokus() const
    {
        return fokus && fokus != &f.InmatnText && fokus->text().empty();
    }

    void kontrollera(int berakningar)
    {
        EXPECT_LE(berakningar, Storsta_Antal_Berakningar) << "calculations run by one action";

        const Vinnare v = vinnare(f);
        const int poster = (v.ror != 0) + (v.dir != 0) + (v.mark1 != 0) + (v.mark2 != 0);
        EXPECT_LE(poster, 1) << "winner records";
        EXPECT_EQ(f.Stromv.text() == "0", poster == 0) << "Stromv \"" << f.Stromv.text() << "\"";
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(f.DirLuft(i).forgrundsfarg(), v.dir == i ? Farg_Vinnare : Farg_Normal) << "DirLuft(" << i << ")";
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(f.RorLuft(i).forgrundsfarg(), v.ror == i ? Farg_Vinnare : Farg_Normal) << "RorLuft(" << i << ")";
        EXPECT_EQ(f.Mark1.forgrundsfarg(), v.mark1 ? Farg_Vinnare : Farg_Normal) << "Mark1";
        EXPECT_EQ(f.Mark2.forgrundsfarg(), v.mark2 ? Farg_Vinnare : Farg_Normal) << "Mark2";

        const auto foljer = [](bool kryss, std::initializer_list<const Kontroll*> kontroller, const char* ruta) {
            for (const Kontroll* k : kontroller) EXPECT_EQ(k->synlig(), kryss) << k->objektnamn() << " and " << ruta;
        };
        foljer(f.DirLuft(13).ikryssad(),
               {&f.Rannlok(0), &f.Rannlok(1), &f.Rannavst(0), &f.Rannavst(1), &f.Rannant, &f.Antrann}, "DirLuft(13)");
        foljer(f.DirLuft(14).ikryssad(), {&f.Stegavst(0), &f.Stegavst(1), &f.Stegant, &f.Antsteg}, "DirLuft(14)");
        foljer(f.Mark1.ikryssad(), {&f.Anhop(2), &f.Markkab, &f.Mavstand}, "Mark1");
        foljer(f.Mark2.ikryssad(), {&f.Anhop(3), &f.Markror, &f.Roravstand}, "Mark2");
        const bool beroring = (f.Ledning.valtIndex() == 0 && f.Isol.valtIndex() == 1 && f.Material.valtIndex() == 1) ||
                              f.Isol.valtIndex() == 2;
        EXPECT_EQ(f.Isolberor.synlig(), beroring) << "Isolberor";

        if (!tomtAntalMedFokus() && handlingar % Jamforelseintervall == 0) jamforMedNytt();
        jamforMedKontrollerna(f);
        if (!tomtAntal(f)) jamforMedDimensionera(f);
    }

    void jamforMedNytt()
    {
        FalskHjalp h;
        FalskAvslutare a;
        NyOverlast ny{h, a, ','};
        ny.Form_Load();
        Bringa_Till(ny, f);
        ASSERT_EQ(dimensioneringsindata(ny), dimensioneringsindata(f))
            << "the fresh window did not reach the same inputs";
        EXPECT_EQ(visat(ny), visat(f)) << "results differ from a fresh window's";
        EXPECT_EQ(farger(ny), farger(f));
        EXPECT_EQ(vinnare(ny), vinnare(f)) << "winner or factor differs from a fresh window's";
        EXPECT_EQ(ny.T.Ledningstyp, f.T.Ledningstyp);
        EXPECT_EQ(ny.T.Ledarmaterial, f.T.Ledarmaterial);
        EXPECT_EQ(ny.T.Isoleringstyp, f.T.Isoleringstyp);
    }

    FalskHjalp hjalp;
    FalskAvslutare avslutare;
    NyOverlast f{hjalp, avslutare, ','};
    Granskning granskning{f};
    std::mt19937_64 slump{GetParam()};
    Textkalla kalla{slump};
    Textruta* fokus = nullptr;
    std::deque<std::string> senaste;
    int handlingar = 0;
};

TEST_P(Slumpanvandning, InvarianternaHallerEfterVarjeHandling)
{
    int storsta = 0;
    for (int i = 1; i <= Antal_Handlingar; ++i) {
        handlingar = i;
        const int fore = f.Antal_Berakningar();
        handling();
        const int berakningar = f.Antal_Berakningar() - fore;
        storsta = std::max(storsta, berakningar);
        kontrollera(berakningar);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << GetParam() << ", action " << i << "; the last actions:" << historia();
            return;
        }
    }
    RecordProperty("storsta_antal_berakningar", storsta);
    std::printf("seed %llu: at most %d calculations in one action\n", static_cast<unsigned long long>(GetParam()),
                storsta);
}

// The columns in which two rows differ, as the list writes them.
std::string skillnad(const Kabelprojekt& p, const Kabelfall& a, const Kabelfall& b)
{
    std::string ut;
    for (const Kolumn& k : p.kolumner().alla())
        if (k.skriv(a) != k.skriv(b))
            ut += "\n  " + k.rubrik + ": \"" + k.skriv(a) + "\" against \"" + k.skriv(b) + "\"";
    return ut;
}

// Random sessions, each on a row of an open list, with empty texts, no box ticked and an
// emptied count box among their ends. The window's edits reach the row through the link of
// the selected row; the saved list, opened again, brings a fresh window to the same inputs,
// result texts, colours and winner in every row.
TEST_P(Slumpanvandning, SparadListaOppnasTillSammaFonsterEfterSlumpvisaSessioner)
{
    constexpr int Sessioner = 40;
    constexpr int Handlingar_Per_Session = 250;
    struct Forvantat {
        Radval val;
        Kabelfall indata;
        Radresultat resultat;
        std::vector<std::uint32_t> farg;
        Vinnare vinnare;
        bool tomtAntal;  // an emptied count box still had the focus: its results are those before
    };
    Kabelprojekt projekt;
    Modellfonster fonstret{f};
    Fonsterkoppling koppling{projekt, fonstret};
    std::vector<Forvantat> forvantat(1);
    koppling.valj(0);
    for (int session = 0; session < Sessioner; ++session) {
        if (session % 5 == 4) {
            // Back to an earlier row, loaded into the window, and edited further.
            koppling.valj(kalla.tal(0, projekt.antal() - 1));
        } else if (session > 0) {
            projekt.laggTill(projekt.antal(), kalla.tal(0, 1) ? projekt.startrad() : projekt.rad(projekt.antal() - 1));
            forvantat.emplace_back();
            koppling.valj(projekt.antal() - 1);
        }
        fokus = nullptr;
        for (int i = 0; i < Handlingar_Per_Session; ++i) {
            handling();
            if (i % 5 == 0) villkor();
        }
        if (session % 3 == 0) {
            // A length and a load, so that the conditions are checked on a sized cable.
            for (auto [ruta, text] : {std::pair{&f.Langd, "80"}, {&f.Belastning, "20"}}) {
                rora(ruta);
                ruta->setText(text);
            }
        }
        // Texts cut byte by byte, which the toolkit never hands over, as it would read them.
        for (Textruta* t : textrutor())
            if (const std::string giltig = Som_Utf8(t->text()); giltig != t->text()) {
                rora(t);
                t->setText(giltig);
            }
        if (session % 4 == 1) {
            for (Kontroll* k : Indatakontroller(f))
                if (auto* ruta = dynamic_cast<Kryssruta*>(k); ruta && ruta != &f.Isolberor && ruta->ikryssad()) {
                    rora(ruta);
                    ruta->setVarde(0);
                }
        } else if (session % 4 == 2) {
            rora(&f.InmatnText);
            f.InmatnText.setText("");
        } else if (session % 4 == 3) {
            tomma();
        }
        ASSERT_FALSE(HasFailure()) << "seed " << GetParam() << ", session " << session << ":" << historia();
        ASSERT_EQ(f.Las_Kabelfall(), projekt.rad(koppling.vald()).fall)
            << "the row missed an edit:" << skillnad(projekt, f.Las_Kabelfall(), projekt.rad(koppling.vald()).fall)
            << historia();
        forvantat[static_cast<std::size_t>(koppling.vald())] = {
            Las_Radval(f), dimensioneringsindata(f), Radresultat_For(f.Las_Utfall(), f.decimaltecken()), farger(f),
            vinnare(f),    tomtAntalMedFokus()};
    }

    // A last row on the start-up case, whose conditions are checked, edited in them alone.
    projekt.laggTill(projekt.antal(), projekt.startrad());
    forvantat.emplace_back();
    koppling.valj(projekt.antal() - 1);
    fokus = nullptr;
    for (auto [ruta, text] : {std::pair{&f.Langd, "80"}, {&f.Belastning, "20"}}) {
        rora(ruta);
        ruta->setText(text);
    }
    for (int i = 0; i < 20; ++i) villkor();
    forvantat.back() = {
        Las_Radval(f), dimensioneringsindata(f), Radresultat_For(f.Las_Utfall(), f.decimaltecken()), farger(f),
        vinnare(f),    tomtAntalMedFokus()};

    Kabelprojekt oppnat;
    std::string fel;
    ASSERT_TRUE(oppnat.las(projekt.text(), fel)) << fel;
    ASSERT_EQ(oppnat.antal(), projekt.antal());
    int tomma = 0, utanRuta = 0, langder = 0, avvisade = 0;
    for (int i = 0; i < oppnat.antal(); ++i) {
        const Forvantat& v = forvantat[static_cast<std::size_t>(i)];
        EXPECT_EQ(oppnat.rad(i), projekt.rad(i)) << "row " << i;
        FalskHjalp h;
        FalskAvslutare a;
        NyOverlast ny{h, a, ','};
        ny.Form_Load();
        Tillampa(Radval_For(oppnat.rad(i).fall), ny);
        EXPECT_EQ(Las_Radval(ny), v.val) << "row " << i;
        EXPECT_EQ(dimensioneringsindata(ny), v.indata) << "row " << i;
        if (oppnat.rad(i).fel.empty()) {
            EXPECT_EQ(Radresultat_For(ny.Las_Utfall(), ny.decimaltecken()), oppnat.rad(i).resultat) << "row " << i;
            // A box the window marks is the row's error, unless it was emptied.
            for (const Textruta* t : {&ny.InmatnText, &ny.Paraledn, &ny.Luftkab, &ny.Markkab, &ny.Markror})
                EXPECT_TRUE(t->fel().empty() || t->text().empty()) << "row " << i << ": " << t->text();
        } else {
            // A row the list refuses is not sized, and its error names a column.
            EXPECT_EQ(oppnat.rad(i).resultat, Radresultat{}) << "row " << i;
            EXPECT_NE(oppnat.rad(i).fel.find(": \u201D"), std::string::npos) << oppnat.rad(i).fel;
            ++avvisade;
        }
        if (!v.tomtAntal) {
            EXPECT_EQ(Radresultat_For(ny.Las_Utfall(), ny.decimaltecken()), v.resultat) << "row " << i;
            EXPECT_EQ(farger(ny), v.farg) << "row " << i;
            EXPECT_EQ(vinnare(ny), v.vinnare) << "row " << i;
        }
        tomma += v.val[&Kabelfall::InmatnText]->empty() || v.tomtAntal;
        utanRuta += v.val.Forlaggning->empty();
        langder += !(v.resultat.villkor == Villkorstexter{});
    }
    EXPECT_GT(langder, 0) << "no session checked the other conditions";
    EXPECT_GT(tomma, 0) << "no session ended with an empty text";
    EXPECT_GT(utanRuta, 0) << "no session ended with no box ticked";
    EXPECT_GT(avvisade, 0) << "no session ended on a box the list refuses";
    EXPECT_LT(avvisade, oppnat.antal()) << "every row was refused";
}

std::vector<std::uint64_t> Froer()
{
    if (const char* fro = std::getenv("DIM_SLUMPFRO")) return {std::strtoull(fro, nullptr, 10)};
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers one sequence; the plain run takes both.
    return {20261218};
#else
    return {20261218, 4711};
#endif
}

INSTANTIATE_TEST_SUITE_P(Froer, Slumpanvandning, testing::ValuesIn(Froer()),
                         [](const testing::TestParamInfo<std::uint64_t>& i) { return "Fro" + std::to_string(i.param); });

}  // namespace
}  // namespace dim::test
