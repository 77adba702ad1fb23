#pragma once
// The review window "Granskning av resultatet": a client area with the report of the
// current case, drawn again after every calculation while the window is on show, and the
// commands "Stäng", "Skriv ut" and "Spara som PDF…" on its menu bar. It opens as large as
// the report, within the screen, and scrolls where the screen is smaller. It does not
// block the main window, and it carries the print dialog of the print command, which runs
// whether or not the window is shown.

#include <QMainWindow>

class QAction;
class QPrinter;
class QScrollArea;

namespace dim {

class NyOverlast;
class Rapportyta;
class Rityta;

class Utskrift : public QMainWindow {
    Q_OBJECT

public:
    // The least client area, in twips; it grows to the report.
    static constexpr int Bredd = 7845;
    static constexpr int Hojd = 8310;

    Utskrift(NyOverlast& f, QWidget* agare = nullptr);

    // Shows the window in front, clears it and draws the report of the current case.
    void Granska();
    // Draws the report of the current case again if the window is on show, leaving the
    // focus and the stacking of the windows alone.
    void ritaOm();
    // The print command: the dialog, then the page on the printer the user confirmed. The
    // system's default printer is left as it is.
    void Skriv_Ut();

    // The menu commands.
    void Stang_Click();
    void Printa_Click();
    void SparaPdf_Click();

    Rapportyta* yta() const { return yta_; }
    QAction* Stang() const { return stang_; }
    QAction* Printa() const { return printa_; }
    QAction* SparaPdf() const { return sparaPdf_; }

private:
    // The print dialog; true when the user confirmed a printer, which is then set in skrivare.
    bool CommonDialog1(QPrinter& skrivare);
    QAction* kommando(const char* text, const char* namn, void (Utskrift::*handler)());
    void rita(void (*rapport)(NyOverlast&, Rityta&));
    void passaIn();

    NyOverlast& f_;
    QScrollArea* rulle_;
    Rapportyta* yta_;
    QAction* stang_;
    QAction* printa_;
    QAction* sparaPdf_;
    // While the report is drawn: the count that Granska corrects recalculates, and that
    // calculation's redraw would only be drawn over.
    bool ritar_ = false;
};

}  // namespace dim
