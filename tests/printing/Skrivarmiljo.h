#pragma once
// What the printing tests see of the private CUPS scheduler that CTest starts for them
// (CUPS_SERVER points at it): its queues, its jobs, the files its PDF queues write, and the
// text and fonts of a PDF as poppler reads them.

#include <QString>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dim::test {

// The output of a fixed command line of the test's own, and whether it succeeded.
struct Utdata {
    int status = -1;
    std::string text;
};
Utdata kor(const std::string& kommando);

// A file name as one argument of a command line.
std::string citerad(const std::filesystem::path& p);

bool harSkrivarmiljo();
std::string standardskrivare();        // what lpstat -d says
int antalJobb(const std::string& ko);  // jobs the queue has ever had, finished ones included
void laggTillKo(const std::string& ko);
void taBortKo(const std::string& ko);

// Where the PDF queues write a job of this user, as /etc/cups/cups-pdf.conf says.
std::filesystem::path cupsPdfMapp();

// The PDF files that the queues write from now on: the folder as it stands is remembered,
// and what is new or changed afterwards is the output.
class Utmatning {
public:
    Utmatning();
    ~Utmatning();
    // Waits until no job is pending and the new files are there; what came, in no order.
    std::vector<std::filesystem::path> vanta(std::chrono::seconds hogst = std::chrono::seconds(60));

private:
    std::filesystem::path mapp_;
    std::map<std::filesystem::path, std::filesystem::file_time_type> fore_;
    std::vector<std::filesystem::path> nya_;
};

// The page text as pdftotext -layout gives it.
std::string pdftext(const std::filesystem::path& pdf);
// The lines of that text that hold something, with runs of blanks made one blank and no
// blanks at the ends.
std::vector<std::string> textrader(const std::string& text);
std::string forenklad(const std::string& rad);
// The fonts that pdffonts lists.
std::string pdftypsnitt(const std::filesystem::path& pdf);
// The box of the first word with this text, in points from the page's top left, as
// pdftotext's word boxes give it; all zero when there is none.
struct Ordruta {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Ordruta ordruta(const std::filesystem::path& pdf, const std::string& ord);
// The height of the first page, in points.
double sidhojd(const std::filesystem::path& pdf);
// The number of pages as pdfinfo counts them; -1 when it cannot read the file.
int pdfsidor(const std::filesystem::path& pdf);
// The lines of one page (from 1) that hold something, as textrader gives them.
std::vector<std::string> pdfsida(const std::filesystem::path& pdf, int sida);

}  // namespace dim::test
