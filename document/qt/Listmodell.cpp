#include "document/qt/Listmodell.h"

#include <QBrush>
#include <QColor>

namespace dim {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A row with an error stands out in the colour of the result boxes' warnings; a failing
// verdict is in the conditions window's red.
const QColor Felfarg(255, 220, 220);
const QColor Underkand(200, 0, 0);

}  // namespace

Listmodell::Listmodell(Kabelprojekt& projekt, QObject* forelder) : QAbstractTableModel(forelder), projekt_(projekt)
{
    lasKolumner();
}

void Listmodell::lasKolumner()
{
    kolumner_ = Listkolumner(projekt_);
    anteckning_ = -1;
    for (std::size_t k = 0; k < kolumner_.size(); ++k)
        if (kolumner_[k].rubrik == Kolumn_Anteckning) anteckning_ = static_cast<int>(k);
}

int Listmodell::rowCount(const QModelIndex& forelder) const { return forelder.isValid() ? 0 : projekt_.antal(); }

int Listmodell::columnCount(const QModelIndex& forelder) const
{
    return forelder.isValid() ? 0 : static_cast<int>(kolumner_.size()) + 1;
}

QVariant Listmodell::headerData(int sektion, Qt::Orientation riktning, int roll) const
{
    if (roll != Qt::DisplayRole) return {};
    if (riktning == Qt::Vertical) return sektion + 1;
    if (sektion < 0 || sektion > static_cast<int>(kolumner_.size())) return {};
    return sektion == static_cast<int>(kolumner_.size()) ? QStringLiteral("Fel")
                                                         : q(kolumner_[static_cast<std::size_t>(sektion)].rubrik);
}

QVariant Listmodell::data(const QModelIndex& index, int roll) const
{
    if (!index.isValid() || index.row() >= projekt_.antal()) return {};
    const Projektrad& rad = projekt_.rad(index.row());
    const bool fel = !rad.fel.empty();
    const std::size_t k = static_cast<std::size_t>(index.column());
    switch (roll) {
    case Qt::DisplayRole:
    case Qt::EditRole: return k < kolumner_.size() ? q(kolumner_[k].text(rad)) : q(rad.fel);
    case Qt::ToolTipRole: return fel ? QVariant(q(rad.fel)) : QVariant();
    case Qt::BackgroundRole: return fel ? QVariant(QBrush(Felfarg)) : QVariant();
    case Qt::ForegroundRole:
        return k < kolumner_.size() && kolumner_[k].text(rad) == Underkant ? QVariant(QBrush(Underkand)) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags Listmodell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 || index.column() == anteckning_) f |= Qt::ItemIsEditable;
    return f;
}

bool Listmodell::setData(const QModelIndex& index, const QVariant& varde, int roll)
{
    const bool anteckning = index.column() == anteckning_;
    if (!index.isValid() || (index.column() != 0 && !anteckning) || roll != Qt::EditRole) return false;
    const QString text = varde.toString();
    const Projektrad& rad = projekt_.rad(index.row());
    if (text.toStdString() != (anteckning ? rad.Anteckning : rad.Beteckning))
        emit textAndras(index.row(), anteckning, text);
    return true;
}

int Listmodell::kolumn(const QString& rubrik) const
{
    for (int k = 0; k < columnCount(); ++k)
        if (headerData(k, Qt::Horizontal).toString() == rubrik) return k;
    return -1;
}

void Listmodell::laggTill(int plats, Projektrad rad)
{
    plats = std::clamp(plats, 0, projekt_.antal());
    beginInsertRows({}, plats, plats);
    projekt_.laggTill(plats, std::move(rad));
    endInsertRows();
}

Projektrad Listmodell::taBort(int i)
{
    beginRemoveRows({}, i, i);
    Projektrad bort = projekt_.taBort(i);
    endRemoveRows();
    return bort;
}

bool Listmodell::flytta(int i, int steg)
{
    const int till = i + steg;
    if (i < 0 || i >= projekt_.antal() || till < 0 || till >= projekt_.antal() || steg == 0) return false;
    // A move is told as the row going before the row it passes (below: after it).
    if (!beginMoveRows({}, i, i, {}, steg > 0 ? till + 1 : till)) return false;
    projekt_.flytta(i, steg);
    endMoveRows();
    return true;
}

void Listmodell::radAndrad(int i) { emit dataChanged(index(i, 0), index(i, columnCount() - 1)); }

void Listmodell::setBeteckning(int i, std::string beteckning)
{
    projekt_.setBeteckning(i, std::move(beteckning));
    radAndrad(i);
}

void Listmodell::setAnteckning(int i, std::string anteckning)
{
    projekt_.setAnteckning(i, std::move(anteckning));
    radAndrad(i);
}

void Listmodell::ersatt(int i, Projektrad rad)
{
    projekt_.ersatt(i, std::move(rad));
    radAndrad(i);
}

void Listmodell::byt(Kabelprojekt nytt)
{
    beginResetModel();
    projekt_ = std::move(nytt);
    lasKolumner();
    endResetModel();
}

}  // namespace dim
