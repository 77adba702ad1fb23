#pragma once
// A frame: a titled group box, or a borderless frame without title. Hiding it hides what
// it holds.

#include "window/qt/Bindning.h"

class QWidget;

namespace dim {

class RamBindning : public Bindning {
    Q_OBJECT

public:
    // ram is a QGroupBox for a titled frame, a plain QFrame for a borderless one.
    RamBindning(Ram& kontroll, QWidget* ram);

protected:
    void visa() override;

private:
    Ram& kontroll_;
    QWidget* ram_;
};

}  // namespace dim
