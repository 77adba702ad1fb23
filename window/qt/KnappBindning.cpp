/*
 * Passes a button's clicks to its model control and shows the control's caption with its access
 * key.
 */
#include "window/qt/KnappBindning.h"

#include "window/qt/Atkomsttangent.h"

#include <QPushButton>

namespace dim {

KnappBindning::KnappBindning(Knapp& knapp, QPushButton* button) : Bindning(knapp, button), knapp_(knapp), button_(button)
{
    connect(button_, &QPushButton::clicked, this, [this] { knapp_.klicka(); });
    folj();
}

void KnappBindning::setAtkomsttangent(QChar tangent)
{
    // Kept because visa builds the text anew from the caption each time.
    tangent_ = tangent;
    visa();
}

void KnappBindning::visa()
{
    const QString text = medAtkomsttangent(qtext(knapp_.caption()), tangent_);
    if (button_->text() != text) button_->setText(text);
    visaGemensamt();
}

}  // namespace dim
