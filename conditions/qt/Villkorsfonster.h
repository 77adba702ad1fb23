#pragma once
// The window "Övriga villkor": the condition inputs of the case with their units, and for
// the cable the main window has just sized each condition's figures and verdict, the
// longest length and what the figures assume. It does not block the main window, and it
// follows every change of either window at once:
//
//   user -> input widget -> binding -> model's condition control -> Villkor_Change
//   main window change -> Berakna -> Fallet_Andrat
//        -> Villkorshallare -> Villkorsfonster::uppdatera -> Redovisa_Villkor -> labels

#include "records/Natuppgifter.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace dim {

class NyOverlast;
class Takrullyta;

class Villkorsfonster : public QWidget {
    Q_OBJECT

public:
    // agare: the main window, which this stays above and goes with.
    explicit Villkorsfonster(NyOverlast& f, QWidget* agare = nullptr);
    ~Villkorsfonster() override;

    // Shows the window in front; the first time where it hides the least of the owner's inputs.
    void visa();
    // The texts of the current case.
    void uppdatera();

    // The verdict and the figures of each condition: overload, disconnection, short-circuit,
    // voltage drop.
    QLabel* utslag(int villkor) const { return utslag_[villkor]; }
    QLabel* siffror(int villkor) const { return siffror_[villkor]; }
    QLabel* meddelande() const { return meddelande_; }
    QLabel* storstaLangd() const { return storstaLangd_; }
    // The lines and verdicts of the row's place in its list's tree, hidden when it has none.
    QWidget* natet() const { return natet_; }
    // The inputs and the results, which scroll where the screen is too low for them.
    QScrollArea* rullyta() const;

private:
    QWidget* skapaIndata();
    QWidget* skapaResultat();
    void placera();
    void visaNatet(const Natuppgifter& n);
    void visaIk1(const Natuppgifter& n);
    QSize langstaInnehall();
    void hallInomSkarmen();

    NyOverlast& f_;
    QComboBox* karakteristik_ = nullptr;
    QLineEdit* momentan_ = nullptr;
    QLineEdit* vald_ = nullptr;
    QLineEdit* ik1_ = nullptr;
    std::string ik1Tips_;  // the box's own tip, on a row that is not fed
    QLabel* anvant_ = nullptr;
    QLabel* meddelande_ = nullptr;
    static constexpr int Antal_Villkor = 4;
    std::array<QLabel*, Antal_Villkor> namn_{};
    std::array<QLabel*, Antal_Villkor> utslag_{};
    std::array<QLabel*, Antal_Villkor> siffror_{};
    QLabel* storstaLangd_ = nullptr;
    QWidget* resultat_ = nullptr;
    QWidget* natet_ = nullptr;
    Natuppgifter natetVisat_;  // what natet_'s labels show: none until a row of a list
    QPushButton* stang_ = nullptr;
    Takrullyta* rulle_ = nullptr;
    QLayout* knapprad_ = nullptr;
    bool placerad_ = false;
};

}  // namespace dim
