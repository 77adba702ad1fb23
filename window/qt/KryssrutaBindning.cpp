#include "window/qt/KryssrutaBindning.h"

#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace dim {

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
        static const QRegularExpression brytning(QStringLiteral("(?<=\\w-) (?=\\w)"));
        static const QRegularExpression bindestreck(QStringLiteral("(?<=\\w)- (?=\\w)"));
        const QString hel = QString(text).replace(bindestreck, QString());
        if (box_->accessibleName() != hel) box_->setAccessibleName(hel);
        text.replace(brytning, QStringLiteral("\n"));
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
