/*
 * Shows the list as an editable tree, and changes it by pushing undo commands on historik_, both
 * for cells edited in place and for the buttons and the row menu. The selection is held by
 * koppling_: radVald passes the user's choice to it, and visaVal shows its row in the view, with
 * valjer_ keeping the one from setting off the other. sorterad_ tells whether the view stands on
 * the list's model or on the sorting, and visadIndex and listrad translate between the two. Each
 * command first ends an open edit, and only then reads which row is selected.
 */
#include "document/qt/Kabellistafonster.h"

#include "document/Fonsterkoppling.h"
#include "document/Listtrad.h"
#include "document/qt/Listmodell.h"
#include "document/qt/Radkommandon.h"

#include <QAction>
#include <QBoxLayout>
#include <QCollator>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QTreeView>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

namespace dim {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* knapp(const char* text, const char* namn, QWidget* forelder)
{
    auto* b = new QPushButton(QString::fromUtf8(text), forelder);
    b->setObjectName(QString::fromLatin1(namn));
    b->setAutoDefault(false);
    return b;
}

// Texts in Swedish order, the numbers in them by value ("9" before "10").
class Sortering : public QSortFilterProxyModel {
public:
    explicit Sortering(QObject* forelder) : QSortFilterProxyModel(forelder)
    {
        jamfor_.setNumericMode(true);
        jamfor_.setCaseSensitivity(Qt::CaseInsensitive);
    }

protected:
    // The proxy compares rows under the same parent, so each feeder's rows are sorted among
    // themselves. Equal texts fall back on their place in the source, which makes the order
    // definite: two rows "K1" at 3 and 7 stand as 3, 7 when ascending.
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override
    {
        const int d = jamfor_.compare(a.data().toString(), b.data().toString());
        return d != 0 ? d < 0 : a.row() < b.row();
    }

private:
    QCollator jamfor_{QLocale(QLocale::Swedish, QLocale::Sweden)};
};

}  // namespace

// A name read from a file may be longer than a line edit takes by default; editing it must
// not cut it. The feeder is typed or chosen from the other rows' names. It knows its open
// editor, whichever cell is current.
class Namnredigering : public QStyledItemDelegate {
public:
    Namnredigering(QObject* forelder, std::function<std::optional<QStringList>(const QModelIndex&)> matarnamn)
        : QStyledItemDelegate(forelder), matarnamn_(std::move(matarnamn))
    {
    }
    // matarnamn_ chooses the editor: a list of names, even an empty one, gives the combo box, and
    // nullopt gives the delegate's ordinary editor. Either way the widget is noted in oppen_, so
    // that avslutaRedigering can find it later.
    QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem& stil, const QModelIndex& index) const override
    {
        QWidget* ruta = nullptr;
        if (const std::optional<QStringList> namn = matarnamn_(index)) {
            auto* val = new QComboBox(forelder);
            val->setObjectName(QStringLiteral("Matarval"));
            val->setEditable(true);
            // A typed name goes to the row through setModelData; it must not also become a choice
            // in the box.
            val->setInsertPolicy(QComboBox::NoInsert);
            // Empty: the row starts at a point of connection.
            val->addItem(QString());
            val->addItems(*namn);
            val->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
            ruta = val;
        } else {
            ruta = QStyledItemDelegate::createEditor(forelder, stil, index);
            if (auto* rad = qobject_cast<QLineEdit*>(ruta)) rad->setMaxLength(std::numeric_limits<int>::max());
        }
        oppen_ = ruta;
        return ruta;
    }
    void setEditorData(QWidget* ruta, const QModelIndex& index) const override
    {
        // The box is editable, so the row's present text is shown even when it is not among the
        // names offered.
        if (auto* val = qobject_cast<QComboBox*>(ruta)) return val->setCurrentText(index.data(Qt::EditRole).toString());
        QStyledItemDelegate::setEditorData(ruta, index);
    }
    void setModelData(QWidget* ruta, QAbstractItemModel* modell, const QModelIndex& index) const override
    {
        if (auto* val = qobject_cast<QComboBox*>(ruta)) return void(modell->setData(index, val->currentText()));
        QStyledItemDelegate::setModelData(ruta, modell, index);
    }
    void destroyEditor(QWidget* ruta, const QModelIndex& index) const override
    {
        // Forgotten only if it is the one noted; the end of an earlier editor must not lose track
        // of a newer one.
        if (ruta == oppen_) oppen_ = nullptr;
        QStyledItemDelegate::destroyEditor(ruta, index);
    }
    QWidget* oppen() const { return oppen_; }
    // A line as high as the table's used to be, with room for an editor.
    QSize sizeHint(const QStyleOptionViewItem& stil, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(stil, index);
        // With a font 16 high a row is at least 24, and more if the style asks for more. The view
        // has uniform row heights, so this one height serves for the whole list.
        s.setHeight(std::max(s.height(), stil.fontMetrics.height() + 8));
        return s;
    }

private:
    std::function<std::optional<QStringList>(const QModelIndex&)> matarnamn_;
    // Mutable because Qt's createEditor and destroyEditor are const. The QPointer turns null by
    // itself if the editor is deleted in some other way, so oppen() gives no dangling widget.
    mutable QPointer<QWidget> oppen_;
};

Kabellistafonster::Kabellistafonster(Listmodell& modell, Fonsterkoppling& koppling, QUndoStack& historik,
                                     Markering& markering, QWidget* agare)
    : QWidget(agare, Qt::Window), modell_(modell), koppling_(koppling), historik_(historik), markering_(markering)
{
    setObjectName(QStringLiteral("Kabellista"));
    // The sorting stands between the table and the list only while a heading sorts it: in the
    // file's order every added or removed row would otherwise remap the whole list.
    sortering_ = new Sortering(this);
    // While a source is set, the proxy sorts a row anew when its data changes, so an edited name
    // moves to its new place without another click on the heading.
    sortering_->setDynamicSortFilter(true);
    tabell_ = new QTreeView(this);
    tabell_->setObjectName(QStringLiteral("Tabell"));
    tabell_->setModel(&modell_);
    // Rows of one line: a view that measured each row would measure every row of a long list
    // at every change.
    tabell_->setUniformRowHeights(true);
    tabell_->setAllColumnsShowFocus(true);
    // A double click starts an edit, so it must not open or close the branch as well.
    tabell_->setExpandsOnDoubleClick(false);
    tabell_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabell_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabell_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // Tab goes on to the buttons, as everywhere else; the arrows move within the table.
    tabell_->setTabKeyNavigation(false);
    // Asked each time an editor is created, so the names are those of the list at that moment.
    // listrad turns the view's index into the list's row, which matters while a heading sorts the
    // view. Columns with another kind of editing answer nullopt and get the plain editor.
    redigering_ = new Namnredigering(tabell_, [this](const QModelIndex& i) {
        const Listkolumn* k = Listmodell::listkolumn(i.column());
        return k && k->redigering == Listredigering::Matare ? std::optional(modell_.matarnamn(listrad(i)))
                                                            : std::nullopt;
    });
    tabell_->setItemDelegate(redigering_);
    QHeaderView* rubriker = tabell_->header();
    rubriker->setStretchLastSection(true);
    rubriker->setSectionsClickable(true);
    rubriker->setSortIndicatorShown(false);
    rubriker->setSectionsMovable(false);
    tabell_->setContextMenuPolicy(Qt::CustomContextMenu);

    laggTill_ = new QToolButton(this);
    laggTill_->setObjectName(QStringLiteral("LaggTill"));
    laggTill_->setText(QString::fromUtf8("Lägg till"));
    laggTill_->setPopupMode(QToolButton::InstantPopup);
    auto* meny = new QMenu(laggTill_);
    QAction* start = meny->addAction(QString::fromUtf8("Startfallet"));
    start->setObjectName(QStringLiteral("LaggTillStart"));
    QAction* kopia = meny->addAction(QString::fromUtf8("Kopia av vald rad"));
    kopia->setObjectName(QStringLiteral("LaggTillKopia"));
    laggTill_->setMenu(meny);
    taBort_ = knapp("Ta bort", "TaBort", this);
    angra_ = knapp("Ångra", "Angra", this);
    upp_ = knapp("Flytta upp", "Upp", this);
    ner_ = knapp("Flytta ner", "Ner", this);
    taBort_->setShortcut(QKeySequence::Delete);

    auto* knappar = new QHBoxLayout;
    knappar->addWidget(laggTill_);
    knappar->addWidget(taBort_);
    knappar->addWidget(angra_);
    knappar->addSpacing(12);
    knappar->addWidget(upp_);
    knappar->addWidget(ner_);
    knappar->addStretch(1);
    auto* kolumn = new QVBoxLayout(this);
    kolumn->addWidget(tabell_, 1);
    kolumn->addLayout(knappar);

    connect(start, &QAction::triggered, this, [this] { laggTill(false); });
    connect(kopia, &QAction::triggered, this, [this] { laggTill(true); });
    connect(taBort_, &QPushButton::clicked, this, [this] { taBort(); });
    connect(angra_, &QPushButton::clicked, this, &Kabellistafonster::angra);
    connect(upp_, &QPushButton::clicked, this, [this] { flytta(-1); });
    connect(ner_, &QPushButton::clicked, this, [this] { flytta(1); });
    // The selection model exists only once the view has its model, so this must come after
    // setModel above; visaModell does the same after each change of model.
    kopplaVal();
    connect(rubriker, &QHeaderView::sectionClicked, this, &Kabellistafonster::sorteringAndrad);
    connect(tabell_, &QWidget::customContextMenuRequested, this, &Kabellistafonster::visaMeny);
    // The edited text arrives here as a signal and becomes a command. Pushing it on the stack runs
    // it, so the edit is made and can be undone by the same path.
    connect(&modell_, &Listmodell::textAndras, this, [this](int rad, bool anteckning, const QString& text) {
        historik_.push(new Namnbyte(modell_, markering_, rad, text.toStdString(), anteckning));
    });
    connect(&modell_, &Listmodell::faltAndras, this, [this](int rad, int kolumn, const QString& text) {
        const Listkolumn& k = *Listmodell::listkolumn(kolumn);
        const Kabelprojekt& p = modell_.projekt();
        const QString handling =
            k.redigering == Listredigering::Matare ? QStringLiteral("Matning till") : QString::fromUtf8("Ändra");
        // medCell builds the whole row with the new text in the column's field. When it gives no
        // row, nothing is pushed: the list stays as it was and the history gets no empty step.
        if (std::optional<Projektrad> ny = p.medCell(p.rad(rad), k.falt->rubrik, text.toStdString()))
            historik_.push(new Cellbyte(modell_, markering_, rad, std::move(*ny), handling));
    });
    // Noted as the index in the list's own model, not the view's: an index of the sorting would be
    // lost when the view goes back to the file's order. radindex gives the row's first column, so
    // closing and opening note the same index and removeAll finds it.
    connect(tabell_, &QTreeView::collapsed, this,
            [this](const QModelIndex& i) { stangda_.append(QPersistentModelIndex(modell_.radindex(listrad(i)))); });
    connect(tabell_, &QTreeView::expanded, this,
            [this](const QModelIndex& i) { stangda_.removeAll(QPersistentModelIndex(modell_.radindex(listrad(i)))); });
    connect(&modell_, &QAbstractItemModel::layoutChanged, this, &Kabellistafonster::oppnaGrenar);
    // A reset makes all persistent indexes invalid, so what was closed in the former list is
    // dropped before the branches of the new one are opened.
    connect(&modell_, &QAbstractItemModel::modelReset, this, [this] {
        stangda_.clear();
        oppnaGrenar();
    });
    connect(&historik_, &QUndoStack::indexChanged, this, &Kabellistafonster::uppdateraKnappar);
    connect(&modell_, &QAbstractItemModel::modelReset, this, &Kabellistafonster::uppdateraKnappar);
    resize(900, 320);
    // Branches are opened before mat measures, so that the names of indented rows count in the
    // column widths.
    oppnaGrenar();
    mat();
}

// Puts another model under the view and restores what a change of model loses: the column widths,
// the connection to the selection and the open branches. sorterad_ must already tell which model
// is coming, since oppnaGrenar asks visadIndex for the view's indexes.
void Kabellistafonster::visaModell(QAbstractItemModel* modell)
{
    QItemSelectionModel* forut = tabell_->selectionModel();
    QHeaderView* rubriker = tabell_->header();
    std::vector<int> bredder;
    for (int k = 0; k < rubriker->count(); ++k) bredder.push_back(rubriker->sectionSize(k));
    tabell_->setModel(modell);
    // setModel gives the view a new selection model but leaves the old one alive. Deleting it also
    // ends its connection to radVald; kopplaVal below connects the new one.
    delete forut;
    // The columns keep the widths they had.
    for (int k = 0; k < static_cast<int>(bredder.size()) && k < rubriker->count(); ++k)
        rubriker->resizeSection(k, bredder[static_cast<std::size_t>(k)]);
    kopplaVal();
    oppnaGrenar();
}

void Kabellistafonster::oppnaGrenar()
{
    // While a layout is pending, as after the model's own change, an expansion is only noted.
    tabell_->setUpdatesEnabled(false);
    // A closed row that has since been removed leaves an invalid index behind; these are cleared
    // out first, so they neither gather in the list nor count as a row.
    stangda_.removeAll(QPersistentModelIndex());
    // Row numbers taken once, before anything is expanded: the loop then needs one lookup per row
    // instead of a search through the list, and the expanded signals it sets off may change
    // stangda_ without disturbing it.
    std::unordered_set<int> stangda;
    for (const QPersistentModelIndex& i : stangda_) stangda.insert(Listmodell::listrad(i));
    const Listtrad& t = modell_.trad();
    for (int i = 0; i < t.antal(); ++i)
        if (!t.matade(i).empty() && !stangda.count(i)) tabell_->expand(visadIndex(i));
    tabell_->setUpdatesEnabled(true);
}

void Kabellistafonster::kopplaVal()
{
    connect(tabell_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Kabellistafonster::radVald);
}

QModelIndex Kabellistafonster::visadIndex(int rad, int kolumn) const
{
    // radindex answers in the list's model; only a valid index is mapped on to the sorting, and
    // only while a heading sorts.
    const QModelIndex i = modell_.radindex(rad, kolumn);
    return sorterad_ < 0 || !i.isValid() ? i : sortering_->mapFromSource(i);
}

int Kabellistafonster::listrad(const QModelIndex& visad) const
{
    // An index that already belongs to the list's model is read as it is, even while sorted;
    // mapToSource accepts only the proxy's own indexes.
    return Listmodell::listrad(sorterad_ < 0 || visad.model() != sortering_ ? visad : sortering_->mapToSource(visad));
}

Hjalpsida Kabellistafonster::hjalpsida() const
{
    // The cell's column decides: one marked natet leads to that page, and anything else, also
    // where there is no such column, to the list's own.
    const Listkolumn* k = Listmodell::listkolumn(tabell_->currentIndex().column());
    return k && k->natet ? Hjalpsida::Natet : Hjalpsida::Kabellista;
}

void Kabellistafonster::mat()
{
    // The widths from the rows in view.
    for (int k = 0; k < tabell_->header()->count(); ++k) tabell_->resizeColumnToContents(k);
    // The row koppling_ holds is selected and scrolled to again, and the buttons are set by it.
    visaVal(koppling_.vald());
}

QSize Kabellistafonster::helaListan(int hojdTak) const
{
    // What the window adds around the table: the commands, the margins.
    const QSize runtom = sizeHint() - tabell_->sizeHint();
    const QModelIndex forsta = tabell_->model()->index(0, 0);
    // An empty list has no row to measure; the height 1 then keeps the division below from being
    // by zero.
    const int radhojd = std::max(1, forsta.isValid() ? tabell_->visualRect(forsta).height() : 0);
    const int ram = 2 * tabell_->frameWidth();
    const int rubrik = tabell_->header()->sizeHint().height();
    const int rullist = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabell_);
    // The rows that fit, and one more. With 600 as the ceiling and 60, 2, 24 and 14 for the
    // surroundings, frame, heading and scroll bar, 500 remain; rows of 20 give 25 + 1 = 26. A
    // ceiling lower than the surroundings still gives 1. The limit spares a long list from being
    // walked to its end.
    const int tak = std::max(0, hojdTak - runtom.height() - ram - rubrik - rullist) / radhojd + 1;
    int rader = 0;
    // indexBelow follows the rows as shown, down into open branches and past closed ones, so only
    // rows that take up height are counted.
    for (QModelIndex i = forsta; i.isValid() && rader < tak; i = tabell_->indexBelow(i)) ++rader;
    // Room for the scroll bar across, which a narrower screen may need, and the one down
    // that a longer list needs.
    return runtom + QSize(tabell_->header()->length() + ram + rullist, rubrik + rader * radhojd + ram + rullist);
}

void Kabellistafonster::avslutaRedigering()
{
    if (QWidget* ruta = redigering_->oppen()) {
        // The order matters: the commit has the view read the editor's text into the model, and
        // closing then lets the editor be destroyed. Closed first, the typed text would be lost.
        emit redigering_->commitData(ruta);
        emit redigering_->closeEditor(ruta, QAbstractItemDelegate::NoHint);
    }
    koppling_.avsluta();
}

void Kabellistafonster::visaVal(int rad)
{
    {
        // Selecting below calls radVald at once. The flag makes it return, so a selection that
        // came from koppling_ is not sent back as a new choice; the buttons are therefore set here
        // afterwards.
        valjer_ = true;
        const QModelIndex i = visadIndex(rad);
        if (i.isValid()) {
            tabell_->selectionModel()->setCurrentIndex(i,
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            tabell_->scrollTo(i);
        } else {
            tabell_->selectionModel()->clearSelection();
        }
        valjer_ = false;
    }
    uppdateraKnappar();
}

void Kabellistafonster::radVald()
{
    if (valjer_) return;
    const QModelIndexList valda = tabell_->selectionModel()->selectedRows();
    const int rad = valda.isEmpty() ? -1 : listrad(valda.front());
    // An empty selection is not passed on: koppling_ keeps its row. Nor is a row it already has,
    // which would be chosen a second time.
    if (rad >= 0 && rad != koppling_.vald()) koppling_.valj(rad);
    uppdateraKnappar();
}

void Kabellistafonster::uppdateraKnappar()
{
    const int rad = koppling_.vald();
    const int antal = modell_.projekt().antal();
    // In a sorted view "up" is not the file's up; the order is the file's again once the
    // heading is clicked back.
    const bool filordning = sorterad_ < 0;
    taBort_->setEnabled(rad >= 0);
    upp_->setEnabled(filordning && rad > 0);
    // With three rows, row 0 can only go down and row 2 only up; without a selection, -1, both
    // buttons are off.
    ner_->setEnabled(filordning && rad >= 0 && rad + 1 < antal);
    // An edit under way in the main window also counts as something to undo: angra first ends it.
    angra_->setEnabled(historik_.canUndo() || koppling_.underVag());
    findChild<QAction*>(QStringLiteral("LaggTillKopia"))->setEnabled(rad >= 0);
}

void Kabellistafonster::sorteringAndrad(int kolumn)
{
    // Ascending, descending, then the file's order again.
    if (kolumn != sorterad_) {
        sorterad_ = kolumn;
        ordning_ = Qt::AscendingOrder;
    } else if (ordning_ == Qt::AscendingOrder) {
        ordning_ = Qt::DescendingOrder;
    } else {
        sorterad_ = -1;
    }
    QHeaderView* rubriker = tabell_->header();
    rubriker->setSortIndicatorShown(sorterad_ >= 0);
    if (sorterad_ >= 0) rubriker->setSortIndicator(sorterad_, ordning_);
    if (sorterad_ >= 0) {
        if (tabell_->model() != sortering_) {
            // The source is set before the view gets the proxy, so the columns exist when
            // visaModell restores their widths. On the way back the view leaves the proxy first,
            // and only then is the source taken away.
            sortering_->setSourceModel(&modell_);
            visaModell(sortering_);
        }
        sortering_->sort(sorterad_, ordning_);
    } else if (tabell_->model() != &modell_) {
        visaModell(&modell_);
        sortering_->setSourceModel(nullptr);
    }
    // A change of model leaves the view with an empty selection, and a new order may move the row
    // out of sight; the chosen row is selected and scrolled to again.
    visaVal(koppling_.vald());
}

void Kabellistafonster::visaMeny(const QPoint& plats)
{
    const QModelIndex i = tabell_->indexAt(plats);
    // The menu's commands act on koppling_'s row, so the row under the pointer is chosen before
    // the menu is built. A click below the last row keeps the earlier choice.
    if (i.isValid() && listrad(i) != koppling_.vald()) koppling_.valj(listrad(i));
    // This also refreshes the buttons, whose enabled state the menu's moves and undo copy below.
    visaVal(koppling_.vald());
    QMenu meny(this);
    meny.setObjectName(QStringLiteral("Radmeny"));
    const auto post = [&](const char* text, const char* namn, bool pa, auto gor) {
        QAction* a = meny.addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(namn));
        a->setEnabled(pa);
        connect(a, &QAction::triggered, this, gor);
    };
    const int rad = koppling_.vald();
    post("Lägg till startfallet", "MenyLaggTillStart", true, [this] { laggTill(false); });
    post("Lägg till kopia av raden", "MenyLaggTillKopia", rad >= 0, [this] { laggTill(true); });
    post("Ta bort…", "MenyTaBort", rad >= 0, [this] { taBort(); });
    meny.addSeparator();
    post("Flytta upp", "MenyUpp", upp_->isEnabled(), [this] { flytta(-1); });
    post("Flytta ner", "MenyNer", ner_->isEnabled(), [this] { flytta(1); });
    meny.addSeparator();
    post("Ångra", "MenyAngra", angra_->isEnabled(), [this] { angra(); });
    post("Gör om", "MenyGorOm", historik_.canRedo(), [this] { gorOm(); });
    meny.exec(tabell_->viewport()->mapToGlobal(plats));
}

void Kabellistafonster::laggTill(bool kopia)
{
    avslutaRedigering();
    const int vald = koppling_.vald();
    if (kopia && vald < 0) return;
    const Kabelprojekt& p = modell_.projekt();
    // A new row goes right after the selected one: with row 2 selected it becomes row 3. Without a
    // selection it goes last.
    const int plats = vald < 0 ? p.antal() : vald + 1;
    historik_.push(new Radinfogning(modell_, markering_, plats, kopia ? p.rad(vald) : p.startrad()));
}

void Kabellistafonster::taBort(bool fragaForst)
{
    avslutaRedigering();
    const int vald = koppling_.vald();
    if (vald < 0) return;
    if (!fragaForst) return historik_.push(new Radborttagning(modell_, markering_, vald));
    const std::string namn = modell_.projekt().rad(vald).Beteckning;
    // The question names the row by its Beteckning, or by its number counted from 1 when that is
    // empty: row 0 is asked about as "rad 1".
    QMessageBox fraga(QMessageBox::Question, QStringLiteral("Ta bort"),
                      namn.empty() ? QString::fromUtf8("Ta bort rad %1 ur listan?").arg(vald + 1)
                                   : QString::fromUtf8("Ta bort \u201D%1\u201D ur listan?").arg(q(namn)),
                      QMessageBox::NoButton, this);
    fraga.setObjectName(QStringLiteral("TaBortFraga"));
    QPushButton* ja = fraga.addButton(QStringLiteral("&Ta bort"), QMessageBox::AcceptRole);
    fraga.addButton(QStringLiteral("&Avbryt"), QMessageBox::RejectRole);
    fraga.exec();
    // Only the button itself counts as a yes; closing the box or pressing Escape leaves the list
    // untouched.
    if (fraga.clickedButton() != ja) return;
    historik_.push(new Radborttagning(modell_, markering_, vald));
}

void Kabellistafonster::angra()
{
    // A text still being typed is first committed as a step of its own, so the undo takes back
    // that edit and not the one before it.
    avslutaRedigering();
    historik_.undo();
}

void Kabellistafonster::gorOm()
{
    // If ending the edit pushes a new command, the stack drops the steps that could be redone, and
    // redo then does nothing.
    avslutaRedigering();
    historik_.redo();
}

void Kabellistafonster::flytta(int steg)
{
    avslutaRedigering();
    const int vald = koppling_.vald();
    const int till = vald + steg;
    // Both tests of the start are needed: without a selection vald is -1, and a step of 1 gives
    // till 0, which is within the list. In a list of five, row 4 moved down gives 5 and is
    // refused, so no command without effect enters the history.
    if (vald < 0 || till < 0 || till >= modell_.projekt().antal()) return;
    historik_.push(new Radflyttning(modell_, markering_, vald, steg));
}

}  // namespace dim
