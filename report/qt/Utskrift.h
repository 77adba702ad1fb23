#pragma once
// The review window "Granskning av resultatet": a fixed client area with the report of the
// case as it stood at the last review, and the menu commands "Stäng" and "Skriv ut". It
// does not block the main window.

#include <QMainWindow>

class QAction;

namespace dim {

class NyOverlast;
class Rapportyta;

class Utskrift : public QMainWindow {
    Q_OBJECT

public:
    // The client area, in twips.
    static constexpr int Bredd = 7845;
    static constexpr int Hojd = 8310;

    explicit Utskrift(QWidget* agare = nullptr);

    // Shows the window in front, clears it and draws the report of the current case.
    void Granska(NyOverlast& f);

    Rapportyta* yta() const { return yta_; }
    QAction* Stang() const { return stang_; }
    QAction* Printa() const { return printa_; }

private:
    Rapportyta* yta_;
    QAction* stang_;
    QAction* printa_;
};

}  // namespace dim
