#include "window/qt/TextrutaBindning.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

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

void TextrutaBindning::visa()
{
    const QSignalBlocker blockera(edit_);
    const QString text = qtext(ruta_.text());
    // Setting the same text again would move the user's cursor.
    if (edit_->text() != text) edit_->setText(text);
    if (edit_->isReadOnly() != ruta_.skrivskyddad()) edit_->setReadOnly(ruta_.skrivskyddad());
    visaGemensamt();
}

bool TextrutaBindning::eventFilter(QObject* objekt, QEvent* handelse)
{
    if (objekt == edit_ && handelse->type() == QEvent::FocusOut) {
        // Switching to another program or opening a context menu does not leave the box.
        const Qt::FocusReason orsak = static_cast<QFocusEvent*>(handelse)->reason();
        if (orsak != Qt::ActiveWindowFocusReason && orsak != Qt::PopupFocusReason) ruta_.tappaFokus();
    }
    return Bindning::eventFilter(objekt, handelse);
}

}  // namespace dim
