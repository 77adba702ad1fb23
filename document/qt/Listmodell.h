#pragma once
// The open list for views, as the installation's tree: each circuit under the circuit that
// feeds it, in the list window's columns (document/Listkolumner) read straight from the
// document; the cells its columns let the user edit are edited in place. Every plain edit
// of the list goes through here, so that each view hears what it touched: an edit that
// leaves the tree as it stands tells the row, the rows below it and the feeders above it
// (whose figures and sums follow it); one that moves rows in the tree is told as a new
// layout, so that a view keeps its selection, its open branches and its place.

#include "document/Kabelprojekt.h"
#include "document/Listkolumner.h"
#include "document/Listtrad.h"

#include <QAbstractItemModel>

#include <string>
#include <vector>

namespace dim {

class Listmodell : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit Listmodell(Kabelprojekt& projekt, QObject* forelder = nullptr);

    QModelIndex index(int rad, int kolumn, const QModelIndex& forelder = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& forelder = {}) const override;
    int columnCount(const QModelIndex& forelder = {}) const override;
    bool hasChildren(const QModelIndex& forelder = {}) const override;
    QVariant data(const QModelIndex& index, int roll = Qt::DisplayRole) const override;
    QVariant headerData(int sektion, Qt::Orientation riktning, int roll = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A name or note typed in the view is asked for through textAndras, a field of the case
    // through faltAndras; the list itself changes when the command that takes it runs.
    bool setData(const QModelIndex& index, const QVariant& varde, int roll = Qt::EditRole) override;

    const Kabelprojekt& projekt() const { return projekt_; }
    const Listtrad& trad() const { return trad_; }
    // The column with this heading, or -1.
    int kolumn(const QString& rubrik) const;
    // What a column shows; nullptr for none.
    static const Listkolumn* listkolumn(int kolumn);
    // The index of a row of the list, and the row of an index (-1 for none).
    QModelIndex radindex(int rad, int kolumn = 0) const;
    static int listrad(const QModelIndex& index);
    // The names a row may be fed from: every other row's, each once, in the file's order.
    QStringList matarnamn(int rad) const;

    // The document's plain edits, told to the views.
    void laggTill(int plats, Projektrad rad);
    Projektrad taBort(int i);
    bool flytta(int i, int steg);
    void setBeteckning(int i, std::string beteckning);
    void setAnteckning(int i, std::string anteckning);
    void ersatt(int i, Projektrad rad);
    // A whole list in place of this one.
    void byt(Kabelprojekt nytt);

signals:
    void textAndras(int rad, bool anteckning, const QString& text);
    // The cell of the field the column shows (Listkolumn::falt).
    void faltAndras(int rad, int kolumn, const QString& text);

private:
    // The rows whose texts an edit of row i changes: it, the rows below, the feeders above.
    void radAndrad(int i);
    // The tree built again after an edit; platsFor maps a row before the edit to its row
    // after it (-1: gone).
    template <class Platsfunktion>
    void nyttTrad(Platsfunktion platsFor);
    void omraden(int forelder, const std::vector<int>& rader);

    Kabelprojekt& projekt_;
    Listtrad trad_;
};

}  // namespace dim
