#include "window/qt/TextrutaBindning.h"

#include "window/qt/Felram.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace dim {

TextrutaBindning::TextrutaBindning(Textruta& ruta, QLineEdit* edit) : Bindning(ruta, edit), ruta_(ruta), edit_(edit)
{
    // textEdited comes from the user alone, once for every change of the text.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        ruta_.setText(modelltext(text));
        visa();
    });
    edit_->installEventFilter(this);
    folj();
}

void TextrutaBindning::visaFel()
{
    const QString fel = qtext(ruta_.fel());
    if (fel.isEmpty() && !felram_) return;
    if (!felram_) felram_ = new Felram(edit_);
    felram_->setVisible(!fel.isEmpty());
    felram_->raise();
    // A screen reader hears what is wrong as the box's description.
    if (edit_->accessibleDescription() != fel) edit_->setAccessibleDescription(fel);
}

void TextrutaBindning::visa()
{
    const QSignalBlocker blockera(edit_);
    const QString text = qtext(ruta_.text());
    // Setting the same text again would move the user's cursor.
    if (edit_->text() != text) {
        edit_->setText(text);
        // A result reads from its first character; setText left the cursor at the end,
        // where a long text would scroll its beginning out of view.
        if (ruta_.skrivskyddad()) edit_->setCursorPosition(0);
    }
    if (edit_->isReadOnly() != ruta_.skrivskyddad()) {
        edit_->setReadOnly(ruta_.skrivskyddad());
        // A result is read, not typed in: Tab passes it by, and a click still selects its text.
        edit_->setFocusPolicy(ruta_.skrivskyddad() ? Qt::ClickFocus : Qt::StrongFocus);
    }
    visaFel();
    visaGemensamt();
}

bool TextrutaBindning::visarHelaTexten() const
{
    QStyleOptionFrame ram;
    ram.initFrom(edit_);
    ram.lineWidth = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &ram, edit_) : 0;
    const QRect yta = edit_->style()->subElementRect(QStyle::SE_LineEditContents, &ram, edit_) - edit_->textMargins();
    // The box keeps two pixels each side and one for the cursor.
    return edit_->fontMetrics().horizontalAdvance(edit_->text()) + 1 <= yta.width() - 4;
}

QString TextrutaBindning::visadTooltip() const
{
    const QString egen = Bindning::visadTooltip();
    // What is wrong with the text first, then what the box is for.
    if (!ruta_.fel().empty()) return egen.isEmpty() ? qtext(ruta_.fel()) : qtext(ruta_.fel()) + QLatin1Char('\n') + egen;
    if (!ruta_.skrivskyddad() || visarHelaTexten()) return egen;
    // A result too long for its box: the whole text, above the box's own tip.
    return egen.isEmpty() ? edit_->text() : edit_->text() + QLatin1Char('\n') + egen;
}

bool TextrutaBindning::eventFilter(QObject* objekt, QEvent* handelse)
{
    // A box that grows or shrinks may come to show its whole text, or no longer.
    if (objekt == edit_ && handelse->type() == QEvent::Resize) visaGemensamt();
    if (objekt == edit_ && handelse->type() == QEvent::FocusOut) {
        // Switching to another program or opening a context menu does not leave the box.
        const Qt::FocusReason orsak = static_cast<QFocusEvent*>(handelse)->reason();
        if (orsak != Qt::ActiveWindowFocusReason && orsak != Qt::PopupFocusReason) ruta_.tappaFokus();
    }
    return Bindning::eventFilter(objekt, handelse);
}

}  // namespace dim
