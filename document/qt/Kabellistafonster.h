#pragma once
// The window "Kabellista": the open list's circuits in a table over the document, one row
// each, with the name edited in place and the commands that add, remove and move rows and
// take edits back. It does not block the main window; selecting a row loads it there. A
// click on a heading sorts the view only; the file keeps its order.

#include <QWidget>

class QAbstractItemModel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class QUndoStack;

namespace dim {

class Fonsterkoppling;
class Listmodell;
class Markering;
class Namnredigering;

class Kabellistafonster : public QWidget {
    Q_OBJECT

public:
    Kabellistafonster(Listmodell& modell, Fonsterkoppling& koppling, QUndoStack& historik, Markering& markering,
                      QWidget* agare = nullptr);

    // The selection shows this row of the list (-1: none).
    void visaVal(int rad);
    // The columns measured again, after the list was opened or made anew.
    void mat();

    QTableView* tabell() const { return tabell_; }
    // The table's row of a row of the list, as the view is sorted, and back.
    int visadRad(int rad) const;
    int listrad(int visad) const;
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

    Listmodell& modell_;
    Fonsterkoppling& koppling_;
    QUndoStack& historik_;
    Markering& markering_;
    QSortFilterProxyModel* sortering_;
    QTableView* tabell_;
    Namnredigering* redigering_;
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
