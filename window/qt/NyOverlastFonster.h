#pragma once
// The main window's Qt presentation. The model NyOverlast owns every control and all the
// rules; this window only shows the controls and hands the user's changes to them:
//
//   user -> widget -> binding -> model control -> handler -> calculation -> model controls
//        -> bevaka -> binding -> widget (signals blocked, so nothing echoes back)
//
// It is built in code in three bands on one tab pane: the top band (input, result), the
// cable band (cable type, material, insulation, result lines), the bottom band
// (installation in air and in ground), with the row of commands below the pane. Each
// widget's objectName is its control's name. The bands are packed to fit a laptop screen
// with its title bar; on a smaller screen the pane scrolls and the commands, outside it,
// stay in view. Hidden controls keep their room, so nothing moves as controls come and go.

#include <QMainWindow>
#include <QMargins>

class QButtonGroup;
class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace dim {

class Etikett;
class FlikBindning;
class Kontroll;
class NyOverlast;
template <class T>
class Grupp;

class NyOverlastFonster : public QMainWindow {
    Q_OBJECT

public:
    explicit NyOverlastFonster(NyOverlast& modell, QWidget* forelder = nullptr);

    // The first step of start-up, which needs the screen: size the window to its contents,
    // or to the screen's free area where that is smaller, and centre it there with its
    // frame. Call before show().
    void centrera();

    // The window frame's margins: those the window manager drew, or before the window is
    // first shown those of a common title bar and border.
    QMargins ram() const;

    // The widget of a control of the model.
    QWidget* widget(const Kontroll& kontroll) const;

private:
    // Each step builds its part inside the given parent and returns it for the layout.
    void skapaFlikar();
    QWidget* skapaToppband(QWidget* forelder);
    QWidget* skapaKommandon(QWidget* forelder);
    QWidget* skapaKabelband(QWidget* forelder);
    QWidget* skapaResultatrader(QWidget* forelder);
    QStackedWidget* skapaSidetiketter(Grupp<Etikett>& etiketter, QWidget* forelder);
    QWidget* skapaBottenband(QWidget* forelder);
    QWidget* skapaLuft(QWidget* forelder);
    QWidget* skapaDirektLuft(QWidget* forelder);
    QWidget* skapaRanna(QWidget* forelder);
    QWidget* skapaStegar(QWidget* forelder);
    QWidget* skapaRorLuft(QWidget* forelder);
    QWidget* skapaMark(QWidget* forelder);
    QWidget* skapaMarkDirekt(QWidget* forelder);
    QWidget* skapaMarkRor(QWidget* forelder);
    void kopplaTabbordning();
    void skapaTangenter();
    // The object name of the control that has the keyboard focus; empty for none.
    std::string faltMedFokus() const;
    void bytSida(int steg);

    NyOverlast& m_;
    QScrollArea* rullyta_ = nullptr;
    QWidget* kommandon_ = nullptr;
    QTabBar* flikrad_ = nullptr;
    FlikBindning* flikbindning_ = nullptr;
};

}  // namespace dim
