#include "window/qt/Fordrojdaikoner.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace dim {
namespace {

// An icon that asks the style for its images the first time one is needed.
class FordrojdIkon : public QIconEngine {
public:
    FordrojdIkon(const QStyle* stil, QStyle::StandardPixmap ikon) : stil_(stil), ikon_(ikon) {}

    void paint(QPainter* malare, const QRect& yta, QIcon::Mode lage, QIcon::State tillstand) override
    {
        verklig().paint(malare, yta, Qt::AlignCenter, lage, tillstand);
    }
    QPixmap pixmap(const QSize& storlek, QIcon::Mode lage, QIcon::State tillstand) override
    {
        return verklig().pixmap(storlek, lage, tillstand);
    }
    QPixmap scaledPixmap(const QSize& storlek, QIcon::Mode lage, QIcon::State tillstand, qreal skala) override
    {
        return verklig().pixmap(storlek, skala, lage, tillstand);
    }
    QSize actualSize(const QSize& storlek, QIcon::Mode lage, QIcon::State tillstand) override
    {
        return verklig().actualSize(storlek, lage, tillstand);
    }
    QList<QSize> availableSizes(QIcon::Mode lage, QIcon::State tillstand) override
    {
        return verklig().availableSizes(lage, tillstand);
    }
    // A copy made before the first use fetches the icon for itself; a later one carries it along.
    QIconEngine* clone() const override { return new FordrojdIkon(*this); }
    QString key() const override { return QStringLiteral("FordrojdIkon"); }

private:
    QIcon& verklig()
    {
        // The flag is set even when the style is gone, and the icon then stays empty.
        if (!last_) {
            if (stil_) verkligt_ = stil_->standardIcon(ikon_);
            last_ = true;
        }
        return verkligt_;
    }

    // Becomes null when the style is destroyed, since an icon may outlive it.
    QPointer<const QStyle> stil_;
    QStyle::StandardPixmap ikon_;
    QIcon verkligt_;
    bool last_ = false;
};

}  // namespace

Fordrojdaikoner::Fordrojdaikoner(const QString& stil) : QProxyStyle(stil) {}

QIcon Fordrojdaikoner::standardIcon(StandardPixmap ikon, const QStyleOption* alternativ, const QWidget* widget) const
{
    if (ikon == SP_ToolBarHorizontalExtensionButton || ikon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new FordrojdIkon(baseStyle(), ikon));
    return QProxyStyle::standardIcon(ikon, alternativ, widget);
}

}  // namespace dim
