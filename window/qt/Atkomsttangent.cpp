/*
 * Marks a caption's access key for Qt and escapes its literal ampersands.
 */
#include "window/qt/Atkomsttangent.h"

namespace dim {

QString medAtkomsttangent(const QString& caption, QChar tangent)
{
    QString text = caption;
    // Done before the key's own '&' goes in, which would otherwise be doubled and shown as a
    // character.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (tangent.isNull()) return text;
    qsizetype plats = -1;
    for (qsizetype i = 0; i < text.size() && plats < 0; ++i)
        if (text[i].toLower() == tangent.toLower() && (i == 0 || text[i - 1].isSpace())) plats = i;
    if (plats < 0) plats = text.indexOf(tangent, 0, Qt::CaseInsensitive);
    if (plats >= 0) text.insert(plats, QLatin1Char('&'));
    return text;
}

}  // namespace dim
