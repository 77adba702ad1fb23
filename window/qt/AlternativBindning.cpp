#include "window/qt/AlternativBindning.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dim {

AlternativBindning::AlternativBindning(Alternativknapp& knapp, QRadioButton* button, QButtonGroup* grupp)
    : Bindning(knapp, button), knapp_(knapp), button_(button), grupp_(grupp)
{
    grupp_->addButton(button_, knapp_.index());
    connect(grupp_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != knapp_.index()) return;
        knapp_.valj();
        visa();
    });
    folj();
}

void AlternativBindning::visa()
{
    const QSignalBlocker blockera(button_);
    if (button_->isChecked() != knapp_.vald()) {
        // An exclusive group keeps its checked button checked; the model may clear it first
        // and select another after, so the group lets go for the moment.
        const bool exklusiv = grupp_->exclusive();
        if (!knapp_.vald()) grupp_->setExclusive(false);
        button_->setChecked(knapp_.vald());
        grupp_->setExclusive(exklusiv);
    }
    const QString text = qtext(knapp_.caption());
    if (button_->text() != text) button_->setText(text);
    visaGemensamt();
}

}  // namespace dim
