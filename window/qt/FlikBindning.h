#pragma once
// The tab control: the user's choice of tab sets the model's page; the model's page
// captions and current page are shown, on the tab bar and on every stack of page controls
// that follows it.

#include "window/qt/Bindning.h"

class QStackedWidget;
class QTabBar;

namespace dim {

class FlikBindning : public Bindning {
    Q_OBJECT

public:
    FlikBindning(Flikkontroll& flikar, QTabBar* rad);

    // A stack whose widget i belongs to page i; it follows the page for as long as it lives.
    void foljsAv(QStackedWidget* sidor);
    // Alt and letter i of this text choose page i.
    void setAtkomsttangenter(const QString& tangenter);

protected:
    void visa() override;

private:
    void visaFlikar();

    Flikkontroll& flikar_;
    QTabBar* rad_;
    QString tangenter_;
};

}  // namespace dim
