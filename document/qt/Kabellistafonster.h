#pragma once
// The window "Kabellista": the open list's circuits as the installation's tree over the
// document, one line each, indented under the circuit that feeds it, with the name, the
// feeder and the note edited in place and the commands that add, remove and move rows and
// take edits back. It does not block the main window; selecting a row loads it there. A
// click on a heading sorts the view only, each feeder's rows among themselves; the file
// keeps its order. A branch stays as the user left it, open or closed; a new one opens.

#include <QPersistentModelIndex>
#include <QList>
#include <QWidget>

#include "window/Tjanster.h"

class QAbstractItemModel;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;
class QToolButton;
class QUndoStack;

namespace dim {

class Fonsterkoppling;
class Listmodell;
class Markering;
class Namnredigering;
class Matarval;

class Kabellistafonster : public QWidget {
    Q_OBJECT

public:
    Kabellistafonster(Listmodell& modell, Fonsterkoppling& koppling, QUndoStack& historik, Markering& markering,
                      QWidget* agare = nullptr);

    // The selection shows this row of the list (-1: none).
    void visaVal(int rad);
    // The columns measured again, after the list was opened or made anew.
    void mat();
    // The window's size that shows every column and every row open in the tree, the rows
    // counted up to what a window of at most this height shows.
    QSize helaListan(int hojdTak) const;

    QTreeView* tabell() const { return tabell_; }
    // The help's page for the cell the user stands in.
    Hjalpsida hjalpsida() const;
    // The view's index of a row of the list, as the view is sorted, and back (-1: none).
    QModelIndex visadIndex(int rad, int kolumn = 0) const;
    int listrad(const QModelIndex& visad) const;
    // A name still being typed becomes the row's, as a spreadsheet takes an open cell before
    // it saves or closes; so does an edit of the main window not yet taken.
    void avslutaRedigering();

    // The commands, as their buttons run them.
    void laggTill(bool kopia);
    // fragaForst: asks first, as the button does.
    void taBort(bool fragaForst = true);
    void angra();
    void gorOm();
    void flytta(int steg);

private:
    void radVald();
    void kopplaVal();
    void visaModell(QAbstractItemModel* modell);
    void uppdateraKnappar();
    void sorteringAndrad(int kolumn);
    void visaMeny(const QPoint& plats);
    // Every branch open that the user has not closed.
    void oppnaGrenar();

    Listmodell& modell_;
    Fonsterkoppling& koppling_;
    QUndoStack& historik_;
    Markering& markering_;
    QSortFilterProxyModel* sortering_;
    QTreeView* tabell_;
    Namnredigering* redigering_;
    // The branches the user closed, in the list's own indexes, which follow its rows (a
    // set would keep each under the hash of its first place).
    QList<QPersistentModelIndex> stangda_;
    QToolButton* laggTill_;
    QPushButton* taBort_;
    QPushButton* angra_;
    QPushButton* upp_;
    QPushButton* ner_;
    int sorterad_ = -1;
    Qt::SortOrder ordning_ = Qt::AscendingOrder;
    bool valjer_ = false;
};

}  // namespace dim
