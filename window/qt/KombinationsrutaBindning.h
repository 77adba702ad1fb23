#pragma once
// A combo box, selection only: the user's pick sets the selected index; the model's items
// and selection are shown, and its design text while nothing is selected.

#include "window/qt/Bindning.h"

class QComboBox;

namespace dim {

class KombinationsrutaBindning : public Bindning {
    Q_OBJECT

public:
    KombinationsrutaBindning(Kombinationsruta& ruta, QComboBox* box);

    // From now on the box is as wide as its longest item, whenever the items change. Until
    // they first change, the width it takes when first shown is already that one.
    void foljBredd();

protected:
    void visa() override;
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    void visaPoster();

    Kombinationsruta& ruta_;
    QComboBox* box_;
    bool foljBredd_ = false;
};

}  // namespace dim
