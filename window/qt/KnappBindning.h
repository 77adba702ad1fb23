#pragma once
// A command button: a click runs the control's handler.

#include "window/qt/Bindning.h"

class QPushButton;

namespace dim {

class KnappBindning : public Bindning {
    Q_OBJECT

public:
    KnappBindning(Knapp& knapp, QPushButton* button);

protected:
    void visa() override;

private:
    Knapp& knapp_;
    QPushButton* button_;
};

}  // namespace dim
