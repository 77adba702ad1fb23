#include "window/qt/KnappBindning.h"

#include <QPushButton>

namespace dim {

KnappBindning::KnappBindning(Knapp& knapp, QPushButton* button) : Bindning(knapp, button), knapp_(knapp), button_(button)
{
    connect(button_, &QPushButton::clicked, this, [this] { knapp_.klicka(); });
    folj();
}

void KnappBindning::visa()
{
    const QString text = qtext(knapp_.caption());
    if (button_->text() != text) button_->setText(text);
    visaGemensamt();
}

}  // namespace dim
