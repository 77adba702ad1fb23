#pragma once
// A one-line text box: every keystroke of the user sets the model's text, and leaving the
// box is forwarded as the control's lost focus. The model's text and read-only state are
// shown; a read-only text that is longer than its box shows from its first character, and
// whole in the tooltip. A text the model's rule does not take gets a red frame and the
// rule's hint in the tooltip.

#include "window/qt/Bindning.h"

class QEvent;
class QLineEdit;

namespace dim {
class Felram;
}

namespace dim {

class TextrutaBindning : public Bindning {
    Q_OBJECT

public:
    TextrutaBindning(Textruta& ruta, QLineEdit* edit);

protected:
    void visa() override;
    bool eventFilter(QObject* objekt, QEvent* handelse) override;
    QString visadTooltip() const override;

private:
    bool visarHelaTexten() const;
    void visaFel();

    Textruta& ruta_;
    QLineEdit* edit_;
    Felram* felram_ = nullptr;
};

}  // namespace dim
