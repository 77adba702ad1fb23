#pragma once
// A check box: the user's tick sets the value 1 or 0; the model's value, caption and text
// colour are shown. A value other than 0 or 1 shows as not ticked, as it counts.

#include "window/qt/Bindning.h"

#include <cstdint>
#include <optional>

class QCheckBox;

namespace dim {

class KryssrutaBindning : public Bindning {
    Q_OBJECT

public:
    KryssrutaBindning(Kryssruta& ruta, QCheckBox* box);

    // A caption that marks a word's break with a hyphen and a blank ("åtkom- lig") shows
    // on two lines there; its accessible name is the word whole.
    void brytVidAvstavning();

protected:
    void visa() override;

private:
    void visaFarg();

    Kryssruta& ruta_;
    QCheckBox* box_;
    std::optional<std::uint32_t> visadFarg_;
    bool avstava_ = false;
};

}  // namespace dim
