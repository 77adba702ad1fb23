/*
 * Presents a flat list of circuits as a tree to Qt's views. An index carries the circuit's row in
 * the flat list as its internal id, while its row number is the place among the circuits that
 * share its feeder; trad_ translates between the two. Reads go through data() to the column's own
 * text function and store nothing here. Typed text leaves setData() as a signal, and the list
 * changes when one of the edit methods is called. Those that can move rows emit
 * layoutAboutToBeChanged, alter projekt_ and then call nyttTrad(), in that order.
 */
#include "document/qt/Listmodell.h"

#include <QBrush>
#include <QColor>
#include <QSet>

#include <algorithm>

namespace dim {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A row with an error stands out in the colour of the result boxes' warnings; a failing
// verdict is in the conditions window's red.
const QColor Felfarg(255, 220, 220);
const QColor Underkand(200, 0, 0);

}  // namespace

// The project is held by reference and must outlive the model. projekt_ is declared before trad_,
// so it is already bound when the tree is built from it.
Listmodell::Listmodell(Kabelprojekt& projekt, QObject* forelder)
    : QAbstractItemModel(forelder), projekt_(projekt), trad_(projekt_)
{
}

const Listkolumn* Listmodell::listkolumn(int kolumn)
{
    const std::span<const Listkolumn> alla = Listkolumner();
    return kolumn >= 0 && static_cast<std::size_t>(kolumn) < alla.size() ? &alla[static_cast<std::size_t>(kolumn)]
                                                                         : nullptr;
}

QModelIndex Listmodell::index(int rad, int kolumn, const QModelIndex& forelder) const
{
    if (kolumn < 0 || kolumn >= columnCount() || rad < 0) return {};
    const std::vector<int>& rader = trad_.matade(forelder.isValid() ? listrad(forelder) : -1);
    if (rad >= static_cast<int>(rader.size())) return {};
    // The id is the list row, not the place: if the parent feeds rows 5 and 9, rad 1 gives an
    // index with id 9.
    return createIndex(rad, kolumn, static_cast<quintptr>(rader[static_cast<std::size_t>(rad)]));
}

QModelIndex Listmodell::parent(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    const int m = trad_.matare(listrad(index));
    // A parent index is put in column 0, the only column for which rowCount() reports children.
    return m < 0 ? QModelIndex() : createIndex(trad_.plats(m), 0, static_cast<quintptr>(m));
}

int Listmodell::listrad(const QModelIndex& index)
{
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex Listmodell::radindex(int rad, int kolumn) const
{
    if (rad < 0 || rad >= trad_.antal() || kolumn < 0 || kolumn >= columnCount()) return {};
    return createIndex(trad_.plats(rad), kolumn, static_cast<quintptr>(rad));
}

int Listmodell::rowCount(const QModelIndex& forelder) const
{
    if (forelder.isValid() && forelder.column() != 0) return 0;
    return static_cast<int>(trad_.matade(forelder.isValid() ? listrad(forelder) : -1).size());
}

bool Listmodell::hasChildren(const QModelIndex& forelder) const { return rowCount(forelder) > 0; }

int Listmodell::columnCount(const QModelIndex&) const { return static_cast<int>(Listkolumner().size()); }

QVariant Listmodell::headerData(int sektion, Qt::Orientation riktning, int roll) const
{
    if (roll != Qt::DisplayRole) return {};
    if (riktning == Qt::Vertical) return sektion + 1;
    const Listkolumn* k = listkolumn(sektion);
    return k ? QVariant(q(k->rubrik)) : QVariant();
}

QVariant Listmodell::data(const QModelIndex& index, int roll) const
{
    const int i = listrad(index);
    if (i < 0 || i >= projekt_.antal()) return {};
    const Listkolumn* k = listkolumn(index.column());
    if (!k) return {};
    const Projektrad& rad = projekt_.rad(i);
    const bool fel = !rad.felet().empty();
    // Built on request, so that roles which need no cell text do not pay for it.
    const auto text = [&] { return k->text(*k, Listcell{projekt_, trad_, i, rad}); };
    switch (roll) {
    case Qt::DisplayRole:
    case Qt::EditRole: return q(text());
    case Qt::ToolTipRole:
        // The column's explanation wins over the row's error text, but only where the cell shows
        // something.
        if (!k->forklaring.empty() && !text().empty()) return q(k->forklaring);
        return fel ? QVariant(q(rad.felet())) : QVariant();
    case Qt::BackgroundRole: return fel ? QVariant(QBrush(Felfarg)) : QVariant();
    case Qt::ForegroundRole: return k->underkand && k->underkand(text()) ? QVariant(QBrush(Underkand)) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags Listmodell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Listkolumn* k = listkolumn(index.column());
    // A field is edited through its cell, which a document without its column has not.
    if (k && k->redigering != Listredigering::Ingen && (!k->falt || projekt_.harKolumn(k->falt->rubrik)))
        f |= Qt::ItemIsEditable;
    return f;
}

bool Listmodell::setData(const QModelIndex& index, const QVariant& varde, int roll)
{
    const int i = listrad(index);
    // The editable flag is set only where listkolumn() found a column, so the pointer can be
    // dereferenced below without a null test.
    if (i < 0 || roll != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const Listkolumn& k = *listkolumn(index.column());
    const QString text = varde.toString();
    const Projektrad& rad = projekt_.rad(i);
    if (k.falt) {
        // Unchanged text counts as accepted but emits nothing, so closing an editor untouched asks
        // for no edit.
        if (text.toStdString() != projekt_.celltext(rad, k.falt->rubrik)) emit faltAndras(i, index.column(), text);
        return true;
    }
    if (text.toStdString() != rad.*k.radtext) emit textAndras(i, k.radtext == &Projektrad::Anteckning, text);
    return true;
}

int Listmodell::kolumn(const QString& rubrik) const
{
    for (int k = 0; k < columnCount(); ++k)
        if (headerData(k, Qt::Horizontal).toString() == rubrik) return k;
    return -1;
}

QStringList Listmodell::matarnamn(int rad) const
{
    QStringList ut;
    QSet<QString> sedda;
    for (int i = 0; i < projekt_.antal(); ++i) {
        const QString namn = q(projekt_.rad(i).Beteckning);
        // The row itself is left out by number, not by name: another row with the same name still
        // puts that name in the list.
        if (i == rad || namn.isEmpty() || sedda.contains(namn)) continue;
        sedda.insert(namn);
        ut << namn;
    }
    return ut;
}

template <class Platsfunktion>
void Listmodell::nyttTrad(Platsfunktion platsFor)
{
    // The tree must be rebuilt before the loop, since plats() has to answer with places after the
    // edit. The persistent indexes still hold row numbers from before it, which platsFor
    // translates.
    trad_ = Listtrad(projekt_);
    const QModelIndexList fore = persistentIndexList();
    QModelIndexList efter;
    efter.reserve(fore.size());
    for (const QModelIndex& i : fore) {
        const int ny = platsFor(listrad(i));
        efter << (ny < 0 ? QModelIndex() : createIndex(trad_.plats(ny), i.column(), static_cast<quintptr>(ny)));
    }
    changePersistentIndexList(fore, efter);
    emit layoutChanged();
}

void Listmodell::omraden(int forelder, const std::vector<int>& rader)
{
    // Without children the last row would be -1, which gives no valid index to end the range.
    if (rader.empty()) return;
    const QModelIndex f = forelder < 0 ? QModelIndex() : radindex(forelder);
    emit dataChanged(index(0, 0, f), index(static_cast<int>(rader.size()) - 1, columnCount() - 1, f));
}

void Listmodell::radAndrad(int i)
{
    // The sums above it follow its load.
    for (int m = trad_.matare(i); m >= 0; m = trad_.matare(m)) {
        // Recomputed before the signal, so that a view reading the feeder's cells in response gets
        // the new sum.
        trad_.raknaBelastning(projekt_, m);
        emit dataChanged(radindex(m, 0), radindex(m, columnCount() - 1));
    }
    emit dataChanged(radindex(i, 0), radindex(i, columnCount() - 1));
    // Its figures carry down to every row below it.
    omraden(i, trad_.matade(i));
    // One signal per feeder, because a dataChanged range must lie under a single parent.
    for (int b : trad_.underliggande(i)) omraden(b, trad_.matade(b));
}

void Listmodell::laggTill(int plats, Projektrad rad)
{
    // Clamped before the lambda captures it, so the edit and the mapping use the same place: 99 in
    // a list of four rows becomes 4, an append.
    plats = std::clamp(plats, 0, projekt_.antal());
    emit layoutAboutToBeChanged();
    projekt_.laggTill(plats, std::move(rad));
    // With plats 2, row 1 stays 1 and row 2 becomes 3.
    nyttTrad([plats](int i) { return i < plats ? i : i + 1; });
}

Projektrad Listmodell::taBort(int i)
{
    emit layoutAboutToBeChanged();
    Projektrad bort = projekt_.taBort(i);
    // With i 3, row 2 stays, row 3 is gone (-1) and row 4 becomes 3.
    nyttTrad([i](int r) { return r < i ? r : r == i ? -1 : r - 1; });
    return bort;
}

bool Listmodell::flytta(int i, int steg)
{
    const int till = i + steg;
    // Refused before any signal, as layoutAboutToBeChanged must be followed by layoutChanged.
    if (i < 0 || i >= projekt_.antal() || till < 0 || till >= projekt_.antal() || steg == 0) return false;
    emit layoutAboutToBeChanged();
    projekt_.flytta(i, steg);
    // The two rows trade numbers: with i 3 and steg -1, row 3 becomes 2 and row 2 becomes 3.
    nyttTrad([i, till](int r) { return r == i ? till : r == till ? i : r; });
    return true;
}

void Listmodell::setBeteckning(int i, std::string beteckning)
{
    emit layoutAboutToBeChanged();
    projekt_.setBeteckning(i, std::move(beteckning));
    // List rows keep their numbers, but a new name can change who feeds whom, so places in the
    // tree are worked out again.
    nyttTrad([](int r) { return r; });
    radAndrad(i);
}

void Listmodell::setAnteckning(int i, std::string anteckning)
{
    projekt_.setAnteckning(i, std::move(anteckning));
    radAndrad(i);
}

void Listmodell::ersatt(int i, Projektrad rad)
{
    // A reference into the project, so both comparisons must be made before ersatt() replaces the
    // row.
    const Projektrad& fore = projekt_.rad(i);
    // Only a name or a feeder moves rows in the tree.
    const bool flyttar = fore.Beteckning != rad.Beteckning ||
                         projekt_.celltext(fore, Kolumn_Matas_Fran) != projekt_.celltext(rad, Kolumn_Matas_Fran);
    if (flyttar) emit layoutAboutToBeChanged();
    projekt_.ersatt(i, std::move(rad));
    if (flyttar) nyttTrad([](int r) { return r; });
    // Comes after any rebuild, because it walks feeders and fed rows in trad_.
    radAndrad(i);
}

void Listmodell::byt(Kabelprojekt nytt)
{
    beginResetModel();
    // Assigns through the reference, so the owner's project object itself takes the new content.
    // The tree is rebuilt before endResetModel(), when views start reading again.
    projekt_ = std::move(nytt);
    trad_ = Listtrad(projekt_);
    endResetModel();
}

}  // namespace dim
