#include "window/qt/EtikettBindning.h"

#include "window/qt/Skarmlasare.h"

#include <QLabel>

namespace dim {

EtikettBindning::EtikettBindning(Etikett& etikett, QLabel* label) : Bindning(etikett, label), etikett_(etikett), label_(label)
{
    // Captions are plain text, whatever characters they hold.
    label_->setTextFormat(Qt::PlainText);
    folj();
}

void EtikettBindning::visa()
{
    const QString text = qtext(etikett_.caption());
    if (label_->text() != text) label_->setText(text);
    // The box the label names is heard by the label's text, whichever text the rules give it.
    if (QWidget* ruta = label_->buddy()) Namnge_Efter_Etikett(ruta, text);
    visaGemensamt();
}

}  // namespace dim
