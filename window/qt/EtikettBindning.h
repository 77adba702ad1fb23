#pragma once
// A label: its caption.

#include "window/qt/Bindning.h"

class QLabel;

namespace dim {

class EtikettBindning : public Bindning {
    Q_OBJECT

public:
    EtikettBindning(Etikett& etikett, QLabel* label);

protected:
    void visa() override;

private:
    Etikett& etikett_;
    QLabel* label_;
};

}  // namespace dim
