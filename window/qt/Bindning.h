#pragma once
// A binding ties one widget to one control of the window model. The user's change goes to
// the control, which runs its handler; every change of the control, whoever made it, comes
// back through bevaka() and is mirrored onto the widget with its signals blocked, so the
// mirror never reaches the model again. A binding is a child of its widget and dies with it,
// and its watcher on the control with it.

#include "window/Kontroll.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

class QColor;
class QWidget;

namespace dim {

inline QString qtext(const std::string& s) { return QString::fromStdString(s); }
inline std::string modelltext(const QString& s) { return s.toStdString(); }

// The model's colour value holds red in its lowest byte, then green, then blue.
QColor qfarg(std::uint32_t farg);

class Bindning : public QObject {
    Q_OBJECT

protected:
    Bindning(Kontroll& kontroll, QWidget* widget);

    // Derived constructors call this last: it shows the control's state and follows it.
    void folj();
    // Mirrors the whole state of the control onto the widget.
    virtual void visa() = 0;
    // The tooltip and the visibility, which every kind of control has.
    void visaGemensamt();
    // The tooltip to show: the control's own, unless a kind of widget adds to it.
    virtual QString visadTooltip() const;

private:
    Kontroll& kontroll_;
    QWidget* widget_;
    Bevakning bevakning_;
};

}  // namespace dim
