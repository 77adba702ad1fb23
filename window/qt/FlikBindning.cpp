/*
 * Keeps a tab bar and any number of page stacks on the model's current page. A user's tab change
 * goes to the model, whose watchers then update the bar and each stack, so the stacks never listen
 * to the bar itself.
 */
#include "window/qt/FlikBindning.h"

#include "window/qt/Atkomsttangent.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

namespace dim {
namespace {

// A child of its stack, so that the stack's watcher ends with the stack.
class Sidfoljare : public QObject {
public:
    Sidfoljare(Flikkontroll& flikar, QStackedWidget* sidor) : QObject(sidor), flikar_(flikar), sidor_(sidor)
    {
        bevakning_ = flikar_.bevaka([this] { visa(); });
        visa();
    }

private:
    void visa()
    {
        // A page without a widget in this stack leaves the shown one in place.
        if (flikar_.flik() < sidor_->count()) sidor_->setCurrentIndex(flikar_.flik());
    }

    Flikkontroll& flikar_;
    QStackedWidget* sidor_;
    Bevakning bevakning_;
};

}  // namespace

FlikBindning::FlikBindning(Flikkontroll& flikar, QTabBar* rad) : Bindning(flikar, rad), flikar_(flikar), rad_(rad)
{
    // currentChanged is blocked while the model's page is shown, so here it is the user's.
    connect(rad_, &QTabBar::currentChanged, this, [this](int flik) {
        // Qt reports -1 when the bar has no current tab, which is no page.
        if (flik < 0) return;
        flikar_.setFlik(flik);
        visa();
    });
    folj();
}

void FlikBindning::foljsAv(QStackedWidget* sidor) { new Sidfoljare(flikar_, sidor); }

void FlikBindning::setAtkomsttangenter(const QString& tangenter)
{
    tangenter_ = tangenter;
    visa();
}

void FlikBindning::visa()
{
    // Adding the first tab to an empty bar makes it current; unblocked, that would set the model's
    // page to 0.
    const QSignalBlocker blockera(rad_);
    visaFlikar();
    // The captions come first, so that the page's tab exists before it is selected.
    if (rad_->currentIndex() != flikar_.flik() && flikar_.flik() < rad_->count()) rad_->setCurrentIndex(flikar_.flik());
    visaGemensamt();
}

void FlikBindning::visaFlikar()
{
    const auto& texter = flikar_.flikar;
    while (rad_->count() > static_cast<int>(texter.size())) rad_->removeTab(rad_->count() - 1);
    for (std::size_t i = 0; i < texter.size(); ++i) {
        const int flik = static_cast<int>(i);
        // Letters beyond the end of tangenter_ are null, so those tabs get no access key.
        const QString text = medAtkomsttangent(qtext(texter[i]), flik < tangenter_.size() ? tangenter_[flik] : QChar());
        if (flik == rad_->count())
            rad_->addTab(text);
        else if (rad_->tabText(flik) != text)
            rad_->setTabText(flik, text);
    }
}

}  // namespace dim
