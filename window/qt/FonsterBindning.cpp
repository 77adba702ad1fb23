/*
 * Mirrors the model's caption onto the window title.
 */
#include "window/qt/FonsterBindning.h"

#include <QWidget>

namespace dim {

FonsterBindning::FonsterBindning(Kontroll& fonster, QWidget* widget)
    : Bindning(fonster, widget), fonster_(fonster), widget_(widget)
{
    folj();
}

// visaGemensamt() is left out, so the control's visibility and tooltip do not reach the window.
void FonsterBindning::visa()
{
    const QString titel = qtext(fonster_.caption());
    if (widget_->windowTitle() != titel) widget_->setWindowTitle(titel);
}

}  // namespace dim
