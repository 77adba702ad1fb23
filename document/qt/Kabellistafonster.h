#pragma once
// The window "Kabellista": the open list's circuits in a table, one row each, with the
// name edited in place and the commands that add, remove, move and take back rows. It does
// not block the main window; selecting a row loads it there.

#include <QWidget>

class QPushButton;
class QTableWidget;
class QToolButton;

namespace dim {

class Fonsterkoppling;
class Kabelprojekt;
class Namnredigering;

class Kabellistafonster : public QWidget {
    Q_OBJECT

public:
    Kabellistafonster(Kabelprojekt& projekt, Fonsterkoppling& koppling, QWidget* agare = nullptr);

    // The whole table again, after the list was opened or made anew.
    void visa();
    // One row's texts again, after the window changed it.
    void visaRad(int rad);

    QTableWidget* tabell() const { return tabell_; }
    // A name still being typed becomes the row's, as a spreadsheet takes an open cell before
    // it saves or closes.
    void avslutaRedigering();

    // The commands, as their buttons run them.
    void laggTill(bool kopia);
    void taBort();
    void angra();
    void flytta(int steg);

signals:
    // The list changed here: rows, their order or a name.
    void listanAndrad();

private:
    void fyllRad(int rad);
    void valjRad(int rad);
    void radVald();
    void uppdateraKnappar();

    Kabelprojekt& projekt_;
    Fonsterkoppling& koppling_;
    QTableWidget* tabell_;
    Namnredigering* redigering_;
    QToolButton* laggTill_;
    QPushButton* taBort_;
    QPushButton* angra_;
    QPushButton* upp_;
    QPushButton* ner_;
    bool fyller_ = false;
};

}  // namespace dim
