#pragma once
// The window itself: its caption. Showing and placing it is the program's business.

#include "window/qt/Bindning.h"

namespace dim {

class FonsterBindning : public Bindning {
    Q_OBJECT

public:
    FonsterBindning(Kontroll& fonster, QWidget* widget);

protected:
    void visa() override;

private:
    Kontroll& fonster_;
    QWidget* widget_;
};

}  // namespace dim
