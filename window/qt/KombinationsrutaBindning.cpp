#include "window/qt/KombinationsrutaBindning.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>

namespace dim {

KombinationsrutaBindning::KombinationsrutaBindning(Kombinationsruta& ruta, QComboBox* box)
    : Bindning(ruta, box), ruta_(ruta), box_(box)
{
    // A typed text would leave the selection at -1, which no calculation may meet.
    box_->setEditable(false);
    // activated comes from the user alone: a click in the list, the arrow keys, the wheel.
    connect(box_, &QComboBox::activated, this, [this](int index) {
        ruta_.setValtIndex(index);
        visa();
    });
    box_->installEventFilter(this);
    folj();
}

bool KombinationsrutaBindning::eventFilter(QObject* objekt, QEvent* handelse)
{
    // A box of fixed width would measure its items again when first shown, only to find
    // the width it has, and have the whole window laid out again for it.
    if (objekt == box_ && handelse->type() == QEvent::Show &&
        box_->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow &&
        box_->minimumWidth() == box_->maximumWidth())
        return true;
    return Bindning::eventFilter(objekt, handelse);
}

void KombinationsrutaBindning::visa()
{
    const QSignalBlocker blockera(box_);
    const QString design = qtext(ruta_.caption());
    if (box_->placeholderText() != design) box_->setPlaceholderText(design);
    visaPoster();
    if (box_->currentIndex() != ruta_.valtIndex()) box_->setCurrentIndex(ruta_.valtIndex());
    visaGemensamt();
}

// Qt makes the box's popup list at once for this policy, some ten widgets for every box,
// so it is set only when the items first change.
void KombinationsrutaBindning::foljBredd() { foljBredd_ = true; }

void KombinationsrutaBindning::visaPoster()
{
    // Items are added one at a time at start-up; keep what already agrees.
    const auto& poster = ruta_.poster();
    int lika = 0;
    while (lika < box_->count() && lika < static_cast<int>(poster.size()) &&
           box_->itemText(lika) == qtext(poster[static_cast<std::size_t>(lika)]))
        ++lika;
    const bool andras = lika < box_->count() || lika < static_cast<int>(poster.size());
    if (andras && foljBredd_ && box_->sizeAdjustPolicy() != QComboBox::AdjustToContents)
        box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    while (box_->count() > lika) box_->removeItem(box_->count() - 1);
    for (std::size_t i = static_cast<std::size_t>(lika); i < poster.size(); ++i) box_->addItem(qtext(poster[i]));
}

}  // namespace dim
