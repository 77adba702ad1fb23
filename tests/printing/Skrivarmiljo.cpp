/*
 * Runs the CUPS and poppler command-line tools through a shell and turns their printed text into
 * values the tests can compare. Queue state, job counts, page text, fonts and word boxes all come
 * from kor, whose output is then searched or split into cleaned lines. Utmatning must be
 * constructed before the print starts, because it recognises output by comparing the PDF folder
 * with the snapshot taken then; vanta collects the difference and the destructor deletes it.
 */
#include "tests/printing/Skrivarmiljo.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QCoreApplication>

namespace fs = std::filesystem;

namespace dim::test {

// The shell gets kommando as it stands, so a file name must go through citerad first. Error
// messages are merged into text. Status stays -1 if the shell cannot be started, and is -1 too if
// it ends by a signal.
Utdata kor(const std::string& kommando)
{
    Utdata ut;
    // The scheduler's and poppler's messages in English, whatever the test's own locale.
    FILE* ror = popen(("LC_ALL=C " + kommando + " 2>&1").c_str(), "r");
    if (!ror) return ut;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), ror)) ut.text.append(buf.data(), n);
    const int s = pclose(ror);
    ut.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return ut;
}

// Inside single quotes the shell treats only the quote itself specially, so each one closes the
// string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string citerad(const fs::path& p)
{
    std::string ut = "'";
    for (char c : p.string()) ut += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ut + "'";
}

bool harSkrivarmiljo()
{
    return std::getenv("CUPS_SERVER") && kor("lpstat -r").text.find("is running") != std::string::npos;
}

// Gives the whole line that lpstat prints, not the bare queue name, so callers search it or
// compare it whole.
std::string standardskrivare() { return kor("lpstat -d").text; }

int antalJobb(const std::string& ko)
{
    const std::string lista = kor("lpstat -W all -o " + ko).text;
    int n = 0;
    std::istringstream in(lista);
    // Job ids have the form queue-number. The hyphen in the prefix keeps PDF2-7 from being counted
    // for the queue PDF.
    for (std::string rad; std::getline(in, rad);)
        if (rad.rfind(ko + "-", 0) == 0) ++n;
    return n;
}

void laggTillKo(const std::string& ko)
{
    kor("lpadmin -p " + ko +
        " -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o printer-is-shared=false -o PageSize=A4"
        " -o pdftops-renderer-default=pdftocairo");
}

void taBortKo(const std::string& ko) { kor("lpadmin -x " + ko); }

fs::path cupsPdfMapp()
{
    const passwd* pw = getpwuid(geteuid());
    const std::string hem = pw ? pw->pw_dir : "", anvandare = pw ? pw->pw_name : "";
    std::string out = "/var/spool/cups-pdf/${USER}";
    std::ifstream konf("/etc/cups/cups-pdf.conf");
    // The whole line must match, so a commented "#Out ..." is passed over, and the last Out line
    // wins over the default above.
    for (std::string rad; std::getline(konf, rad);) {
        std::smatch m;
        if (std::regex_match(rad, m, std::regex(R"(\s*Out\s+(.*\S)\s*)"))) out = m[1];
    }
    out = std::regex_replace(out, std::regex(R"(\$\{HOME\})"), hem);
    out = std::regex_replace(out, std::regex(R"(\$\{USER\})"), anvandare);
    return out;
}

Utmatning::Utmatning() : mapp_(cupsPdfMapp())
{
    std::error_code fel;
    // With the error code, a folder that does not exist yet gives an empty snapshot instead of an
    // exception, and every PDF found later counts as new.
    for (const auto& e : fs::directory_iterator(mapp_, fel)) fore_[e.path()] = e.last_write_time();
}

Utmatning::~Utmatning()
{
    // The tests' pages go again, so that the folder holds what it held.
    for (const fs::path& p : nya_) fs::remove(p);
}

// Reaching the time limit is not an error: the folder is read anyway and may give an empty list.
// The snapshot is not renewed, so a second call returns the earlier files again.
std::vector<fs::path> Utmatning::vanta(std::chrono::seconds hogst)
{
    const auto slut = std::chrono::steady_clock::now() + hogst;
    while (std::chrono::steady_clock::now() < slut) {
        QCoreApplication::processEvents();
        if (kor("lpstat -W not-completed -o").text.empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::vector<fs::path> ut;
    std::error_code fel;
    for (const auto& e : fs::directory_iterator(mapp_, fel)) {
        const auto fore = fore_.find(e.path());
        // A job may overwrite a file of the same name, so a changed write time counts as output
        // too.
        if (e.path().extension() == ".pdf" && (fore == fore_.end() || fore->second != e.last_write_time()))
            ut.push_back(e.path());
    }
    nya_.insert(nya_.end(), ut.begin(), ut.end());
    return ut;
}

std::string pdftext(const fs::path& pdf) { return kor("pdftotext -layout " + citerad(pdf) + " -").text; }

std::string forenklad(const std::string& rad)
{
    std::string ut;
    for (char c : rad) {
        const bool blank = c == ' ' || c == '\t' || c == '\f' || c == '\r';
        if (blank) {
            // Leading blanks are dropped because ut is still empty, and a run adds one space at
            // most: "  a \t b" becomes "a b".
            if (!ut.empty() && ut.back() != ' ') ut += ' ';
        } else {
            ut += c;
        }
    }
    while (!ut.empty() && ut.back() == ' ') ut.pop_back();
    return ut;
}

std::vector<std::string> textrader(const std::string& text)
{
    std::vector<std::string> ut;
    std::istringstream in(text);
    for (std::string rad; std::getline(in, rad);)
        if (std::string f = forenklad(rad); !f.empty()) ut.push_back(f);
    return ut;
}

std::string pdftypsnitt(const fs::path& pdf) { return kor("pdffonts " + citerad(pdf)).text; }

namespace {

// Without the C library, whose decimal separator follows the test's locale.
double tal(const std::string& s)
{
    // Text that does not begin with a number leaves this 0.
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

Ordruta ordruta(const fs::path& pdf, const std::string& ord)
{
    const std::string html = kor("pdftotext -bbox " + citerad(pdf) + " -").text;
    const std::regex mal(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    // The word must equal ord exactly, and the first hit in document order is taken, whichever
    // page it is on.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), mal); it != std::sregex_iterator(); ++it)
        if ((*it)[5] == ord) return {tal((*it)[1]), tal((*it)[2]), tal((*it)[3]), tal((*it)[4])};
    return {};
}

double sidhojd(const fs::path& pdf)
{
    const std::string html = kor("pdftotext -bbox " + citerad(pdf) + " -").text;
    std::smatch traff;
    return std::regex_search(html, traff, std::regex(R"re(<page width="[0-9.]+" height="([0-9.]+)">)re"))
               ? tal(traff[1])
               : 0;
}

int pdfsidor(const fs::path& pdf)
{
    const std::string info = kor("pdfinfo " + citerad(pdf)).text;
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages: +([0-9]+)"))) return -1;
    return static_cast<int>(tal(m[1]));
}

std::vector<std::string> pdfsida(const fs::path& pdf, int sida)
{
    const std::string s = std::to_string(sida);
    return textrader(kor("pdftotext -layout -f " + s + " -l " + s + " " + citerad(pdf) + " -").text);
}

}  // namespace dim::test
