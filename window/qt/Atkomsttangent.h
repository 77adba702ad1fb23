#pragma once
// Access keys (Alt and an underlined letter) on captions whose text belongs to the model.

#include <QChar>
#include <QString>

namespace dim {

// The caption with '&' before the access key: the first word that begins with the letter,
// else the letter's first place; its own '&' are doubled so that they show as they stand.
// A null letter gives the caption without an access key.
QString medAtkomsttangent(const QString& caption, QChar tangent);

}  // namespace dim
