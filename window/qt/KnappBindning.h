#pragma once
// A command button: a click runs the control's handler.

#include "window/qt/Bindning.h"

#include <QChar>

class QPushButton;

namespace dim {

class KnappBindning : public Bindning {
    Q_OBJECT

public:
    KnappBindning(Knapp& knapp, QPushButton* button);

    // Alt and this letter of the caption click the button.
    void setAtkomsttangent(QChar tangent);

protected:
    void visa() override;

private:
    Knapp& knapp_;
    QPushButton* button_;
    QChar tangent_;
};

}  // namespace dim
