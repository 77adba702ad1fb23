#include "window/qt/KryssrutaBindning.h"

#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <QSignalBlocker>

namespace dim {

namespace {

bool ordtecken(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Every hyphen and blank between two word characters ("åtkom- lig") replaced by byte. A
// plain scan: a regular expression would load and compile its engine at start for two
// patterns this simple.
QString avstavning(const QString& text, const QString& byte)
{
    QString ut;
    ut.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'-' && i > 0 && i + 2 < text.size() && text[i + 1] == u' ' && ordtecken(text[i - 1]) &&
            ordtecken(text[i + 2])) {
            ut += byte;
            ++i;
        } else {
            ut += text[i];
        }
    }
    return ut;
}

}  // namespace

KryssrutaBindning::KryssrutaBindning(Kryssruta& ruta, QCheckBox* box) : Bindning(ruta, box), ruta_(ruta), box_(box)
{
    connect(box_, &QCheckBox::toggled, this, [this](bool ikryssad) {
        ruta_.setVarde(ikryssad ? 1 : 0);
        visa();
    });
    folj();
}

void KryssrutaBindning::brytVidAvstavning()
{
    avstava_ = true;
    visa();
}

void KryssrutaBindning::visa()
{
    const QSignalBlocker blockera(box_);
    if (box_->isChecked() != ruta_.ikryssad()) box_->setChecked(ruta_.ikryssad());
    QString text = qtext(ruta_.caption());
    if (avstava_) {
        const QString hel = avstavning(text, QString());
        if (box_->accessibleName() != hel) box_->setAccessibleName(hel);
        text = avstavning(text, QStringLiteral("-\n"));
    }
    if (box_->text() != text) box_->setText(text);
    visaFarg();
    visaGemensamt();
}

void KryssrutaBindning::visaFarg()
{
    // Styles draw a check box's text in WindowText (Fusion) or ButtonText or Text (others);
    // all three carry the colour so that it shows under any of them. Disabled keeps grey.
    if (visadFarg_ == ruta_.forgrundsfarg()) return;
    visadFarg_ = ruta_.forgrundsfarg();
    const QColor farg = qfarg(ruta_.forgrundsfarg());
    QPalette palett = box_->palette();
    for (QPalette::ColorGroup grupp : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole roll : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palett.setColor(grupp, roll, farg);
    box_->setPalette(palett);
}

}  // namespace dim
