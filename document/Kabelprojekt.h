#pragma once
// The program's document: one cable list, in the list mode's file and columns, so that a
// spreadsheet and the window share one file. A file written here carries every column of
// the list, each cell written so that it reads back as the row's input (an emptied box as
// "[]", no installation box ticked as "ingen"), and the result columns; it reopens to the
// same rows. Rows are sized as the list mode sizes them, each on a fresh window, and checked
// in the installation's tree of all rows: an edit of a row changes the rows it feeds too.
//
//   file -> Las -> rows (inputs read, sized) -> edits -> Text -> file, atomically

#include "cablelist/Csv.h"
#include "cablelist/Kolumner.h"
#include "cablelist/Rubriker.h"
#include "document/Projektrad.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dim {

class Kalla;
class Ledningsnat;

class Kabelprojekt {
public:
    // A new list of one circuit, the start-up case.
    Kabelprojekt();

    // The list of a file's text, in place of this one. False, with the reason naming the
    // line in fel, when the text is no list; the list then stays as it was.
    bool las(std::string_view text, std::string& fel);
    // The whole file, in the dialect the list was read in (a new list: byte order mark and
    // CRLF, as a Swedish spreadsheet expects).
    std::string text() const;
    // Through the list mode's files: a failed save names the file and the reason in fel and
    // leaves the old file as it was.
    bool oppna(const std::string& sokvag, std::string& fel);
    bool spara(const std::string& sokvag, std::string& fel);
    // What the user is told once about the file just opened ("Filen lästes som
    // Windows-1252 och sparas som UTF-8."); empty for a file read as it is saved.
    const std::string& notis() const { return notis_; }

    const std::vector<Projektrad>& rader() const { return rader_; }
    const Projektrad& rad(int i) const { return rader_.at(static_cast<std::size_t>(i)); }
    int antal() const { return static_cast<int>(rader_.size()); }

    // A row of the start-up case; a copy of a row is rad(i).
    Projektrad startrad() const;
    // The row that bas becomes with this case: what its line in the file reads back as, so
    // that an input the file would refuse marks the row now, not after the next open. Sized
    // once, unless the line is refused.
    Projektrad medInmatning(const Projektrad& bas, const Kabelfall& fall) const;

    // The plain edits; each keeps every row it does not name as it was, and the row it
    // is given exactly as given (undo hands back what an edit took).
    // Inserts the row at plats (0 to antal()).
    void laggTill(int plats, Projektrad rad);
    Projektrad taBort(int i);
    // The row trades places with its neighbour above (-1) or below (+1); false at an end.
    bool flytta(int i, int steg);
    void setBeteckning(int i, std::string beteckning);
    void setAnteckning(int i, std::string anteckning);
    void ersatt(int i, Projektrad rad);
    // The row takes this case (medInmatning). False, and nothing changes, when it is the
    // row's case already.
    bool uppdatera(int i, const Kabelfall& fall);

    // What the row writes in the column of this heading, as its cell reads ("[]" is empty);
    // empty where the document has no such column.
    std::string celltext(const Projektrad& rad, std::string_view rubrik) const;
    // The row with that cell set, as its line then reads back; none where the document has no
    // such column.
    bool harKolumn(std::string_view rubrik) const { return kolumnFor(rubrik) < platser_.size(); }
    std::optional<Projektrad> medCell(const Projektrad& bas, std::string_view rubrik, const std::string& text) const;

    // The rows as they stand: a new stamp after every change, and no two states of any list
    // share one, so that a view can tell whether what it shows is still the list's.
    std::uint64_t stand() const { return stand_; }

    // How many rows have been sized in this process, for the measurements of edits.
    static long Antal_Dimensioneringar();
    // How many rows have been checked in the tree (their conditions run on the figures carried
    // down to them), for the same measurements.
    static long Antal_Kontroller();

    // The case of a freshly started window: what a row is loaded over.
    const Kabelfall& startvarden() const { return start_; }
    const Kolumner& kolumner() const { return kolumner_; }

    // The installation's tree over the rows, as of the last change; none while no row is fed
    // from another. A move leaves it as it was: its row natrad(i) is the list's row i.
    const Ledningsnat* natet() const { return nat_.get(); }
    std::size_t natrad(int i) const
    {
        return natrader_.empty() ? static_cast<std::size_t>(i) : natrader_.at(static_cast<std::size_t>(i));
    }
    // What "Övriga villkor" and the report say of row i's place in the tree.
    Natredovisning redovisning(int i, char decimaltecken = ',') const;

private:
    bool las(Kalla& kalla, std::string& fel);
    void setCell(Projektrad& rad, std::string_view rubrik, const std::string& text) const;
    // The row's line in the file, its line end included.
    std::string radtext(const Projektrad& rad) const;
    std::string radtext(const Csvrad& celler) const;
    // The column of this heading, or platser_.size().
    std::size_t kolumnFor(std::string_view rubrik) const;
    bool oppnaFil(const std::string& sokvag, std::string& fel);
    // The tree again after a change (andrad: the row changed, -1 for any), and each row's
    // results in it.
    void bygNatet(int andrad);
    // The tree over the rows as they stand, without checking them again.
    void byggTradet();
    // After an edit of row i that leaves its names and the tree's shape as they were: row i
    // and the rows below it worked out and checked again in the tree as it stands, and no
    // other. False where the tree must be built again.
    bool andraGren(int i);
    static void placera(Projektrad& rad, const Ledningsnat* nat, std::size_t i);
    void nyStand();

    Kolumner kolumner_;
    // The document's columns, as its file heads them, and what each is to the list.
    Csvrad rubriker_;
    std::vector<Plats> platser_;
    Kabelfall start_;
    std::vector<Projektrad> rader_;
    bool bom_ = true;
    std::string radslut_ = "\r\n";
    std::string notis_;
    bool harMatade_ = false;
    std::shared_ptr<Ledningsnat> nat_;
    // Since rows moved: the tree's row of each list row and the list's row of each tree row;
    // empty while they are the same.
    std::vector<std::uint32_t> natrader_, listrader_;
    std::size_t listrad(std::size_t natrad) const { return listrader_.empty() ? natrad : listrader_[natrad]; }
    std::uint64_t stand_ = 0;
};

// The text of the row's result column with this heading, as the file writes it ("Fel" too);
// empty for a heading that is no result column.
std::string Utdatatext(const Projektrad& rad, std::string_view rubrik);

}  // namespace dim
