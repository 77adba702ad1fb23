#include "document/qt/Kabellistafonster.h"

#include "document/Fonsterkoppling.h"
#include "document/Kabelprojekt.h"
#include "document/Sammanfattning.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include <limits>

namespace dim {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A row with an error stands out in the colour of the result boxes' warnings.
const QColor Felfarg(255, 220, 220);

QPushButton* knapp(const char* text, const char* namn, QWidget* forelder)
{
    auto* b = new QPushButton(QString::fromUtf8(text), forelder);
    b->setObjectName(QString::fromLatin1(namn));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// A name read from a file may be longer than a line edit takes by default; editing it must
// not cut it. It knows its open editor, whichever cell is current.
class Namnredigering : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem& stil, const QModelIndex& index) const override
    {
        QWidget* ruta = QStyledItemDelegate::createEditor(forelder, stil, index);
        if (auto* rad = qobject_cast<QLineEdit*>(ruta)) rad->setMaxLength(std::numeric_limits<int>::max());
        oppen_ = ruta;
        return ruta;
    }
    void destroyEditor(QWidget* ruta, const QModelIndex& index) const override
    {
        if (ruta == oppen_) oppen_ = nullptr;
        QStyledItemDelegate::destroyEditor(ruta, index);
    }
    QWidget* oppen() const { return oppen_; }

private:
    mutable QPointer<QWidget> oppen_;
};

Kabellistafonster::Kabellistafonster(Kabelprojekt& projekt, Fonsterkoppling& koppling, QWidget* agare)
    : QWidget(agare, Qt::Window), projekt_(projekt), koppling_(koppling)
{
    setObjectName(QStringLiteral("Kabellista"));
    tabell_ = new QTableWidget(this);
    tabell_->setObjectName(QStringLiteral("Tabell"));
    QStringList rubriker;
    for (const Sammanfattningskolumn& k : Sammanfattning(projekt_)) rubriker << q(k.rubrik);
    rubriker << QStringLiteral("Fel");
    tabell_->setColumnCount(static_cast<int>(rubriker.size()));
    tabell_->setHorizontalHeaderLabels(rubriker);
    tabell_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabell_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabell_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    redigering_ = new Namnredigering(tabell_);
    tabell_->setItemDelegate(redigering_);
    tabell_->horizontalHeader()->setStretchLastSection(true);
    tabell_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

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
    angra_->setShortcut(QKeySequence::Undo);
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
    connect(taBort_, &QPushButton::clicked, this, &Kabellistafonster::taBort);
    connect(angra_, &QPushButton::clicked, this, &Kabellistafonster::angra);
    connect(upp_, &QPushButton::clicked, this, [this] { flytta(-1); });
    connect(ner_, &QPushButton::clicked, this, [this] { flytta(1); });
    connect(tabell_, &QTableWidget::itemSelectionChanged, this, &Kabellistafonster::radVald);
    connect(tabell_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (fyller_ || item->column() != 0) return;
        projekt_.setBeteckning(item->row(), item->text().toStdString());
        uppdateraKnappar();
        emit listanAndrad();
    });
    resize(900, 320);
    visa();
}

void Kabellistafonster::visa()
{
    fyller_ = true;
    tabell_->setRowCount(projekt_.antal());
    for (int r = 0; r < projekt_.antal(); ++r) fyllRad(r);
    fyller_ = false;
    tabell_->resizeColumnsToContents();
    valjRad(koppling_.vald());
}

void Kabellistafonster::avslutaRedigering()
{
    QWidget* ruta = redigering_->oppen();
    if (!ruta) return;
    emit redigering_->commitData(ruta);
    emit redigering_->closeEditor(ruta, QAbstractItemDelegate::NoHint);
}

void Kabellistafonster::visaRad(int rad)
{
    if (rad < 0 || rad >= tabell_->rowCount()) return;
    fyller_ = true;
    fyllRad(rad);
    fyller_ = false;
}

void Kabellistafonster::fyllRad(int r)
{
    const Projektrad& rad = projekt_.rad(r);
    const std::vector<Sammanfattningskolumn> kolumner = Sammanfattning(projekt_);
    const bool fel = !rad.fel.empty();
    const auto satt = [&](int k, const QString& text) {
        QTableWidgetItem* item = tabell_->item(r, k);
        if (!item) {
            item = new QTableWidgetItem;
            tabell_->setItem(r, k, item);
        }
        item->setText(text);
        item->setToolTip(fel ? q(rad.fel) : QString());
        item->setBackground(fel ? QBrush(Felfarg) : QBrush());
        Qt::ItemFlags flaggor = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (k == 0) flaggor |= Qt::ItemIsEditable;
        item->setFlags(flaggor);
    };
    for (std::size_t k = 0; k < kolumner.size(); ++k) satt(static_cast<int>(k), q(kolumner[k].text(rad)));
    satt(static_cast<int>(kolumner.size()), q(rad.fel));
}

void Kabellistafonster::valjRad(int rad)
{
    {
        const QSignalBlocker blockera(tabell_);
        tabell_->clearSelection();
        if (rad >= 0 && rad < tabell_->rowCount()) tabell_->selectRow(rad);
    }
    uppdateraKnappar();
}

void Kabellistafonster::radVald()
{
    const QList<QTableWidgetItem*> valda = tabell_->selectedItems();
    const int rad = valda.isEmpty() ? -1 : valda.front()->row();
    if (rad >= 0 && rad != koppling_.vald()) koppling_.valj(rad);
    uppdateraKnappar();
}

void Kabellistafonster::uppdateraKnappar()
{
    const int rad = koppling_.vald();
    taBort_->setEnabled(rad >= 0);
    upp_->setEnabled(rad > 0);
    ner_->setEnabled(rad >= 0 && rad + 1 < projekt_.antal());
    angra_->setEnabled(projekt_.kanAngra());
    findChild<QAction*>(QStringLiteral("LaggTillKopia"))->setEnabled(rad >= 0);
}

void Kabellistafonster::laggTill(bool kopia)
{
    const int vald = koppling_.vald();
    if (kopia && vald < 0) return;
    const int plats = vald < 0 ? projekt_.antal() : vald + 1;
    Projektrad rad = kopia ? projekt_.rad(vald) : projekt_.startrad();
    projekt_.laggTill(plats, std::move(rad));
    koppling_.valj(plats);
    visa();
    emit listanAndrad();
}

void Kabellistafonster::taBort()
{
    const int vald = koppling_.vald();
    if (vald < 0) return;
    const std::string namn = projekt_.rad(vald).Beteckning;
    QMessageBox fraga(QMessageBox::Question, QStringLiteral("Ta bort"),
                      namn.empty() ? QString::fromUtf8("Ta bort rad %1 ur listan?").arg(vald + 1)
                                   : QString::fromUtf8("Ta bort \u201D%1\u201D ur listan?").arg(q(namn)),
                      QMessageBox::NoButton, this);
    fraga.setObjectName(QStringLiteral("TaBortFraga"));
    QPushButton* ja = fraga.addButton(QStringLiteral("&Ta bort"), QMessageBox::AcceptRole);
    fraga.addButton(QStringLiteral("&Avbryt"), QMessageBox::RejectRole);
    fraga.exec();
    if (fraga.clickedButton() != ja) return;
    projekt_.taBort(vald);
    koppling_.valj(std::min(vald, projekt_.antal() - 1));
    visa();
    emit listanAndrad();
}

void Kabellistafonster::angra()
{
    if (!projekt_.angra()) return;
    koppling_.valj(std::min(std::max(koppling_.vald(), 0), projekt_.antal() - 1));
    visa();
    emit listanAndrad();
}

void Kabellistafonster::flytta(int steg)
{
    const int vald = koppling_.vald();
    if (!projekt_.flytta(vald, steg)) return;
    koppling_.flyttaVal(vald + steg);
    visa();
    emit listanAndrad();
}

}  // namespace dim
