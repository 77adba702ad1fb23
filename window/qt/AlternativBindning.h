#pragma once
// An option button of a group. The buttons of one model group share one QButtonGroup, in
// which each has its member's index as id; a user's click selects the member in the model,
// which clears the others of its group.

#include "window/qt/Bindning.h"

class QButtonGroup;
class QRadioButton;

namespace dim {

class AlternativBindning : public Bindning {
    Q_OBJECT

public:
    AlternativBindning(Alternativknapp& knapp, QRadioButton* button, QButtonGroup* grupp);

protected:
    void visa() override;

private:
    Alternativknapp& knapp_;
    QRadioButton* button_;
    QButtonGroup* grupp_;
};

}  // namespace dim
