#include "document/qt/Projektstyrning.h"

#include "document/qt/Kabellistafonster.h"
#include "document/qt/Listmodell.h"
#include "document/qt/Listutskrift.h"
#include "conditions/qt/Villkorsplacering.h"
#include "report/qt/PdfFil.h"
#include "report/qt/Sida.h"
#include "window/NyOverlast.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTabBar>
#include <QTreeView>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

namespace dim {
namespace {

const char* const Senastenyckel = "Kabellista/Senaste";
const char* const Listplatsnyckel = "Kabellista/Plats";
constexpr int Antal_Senaste = 8;

struct Listplats {
    QRect lista;
    QRect huvud;
};

long long ytan(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }

// The largest free place for the list beside the main window. Where the room beside it is
// short of the whole list, the main window slides to the screen's foot or top, keeping its
// side, when that gives the list more room: on a large screen the strips around a centred
// window show only a few rows.
std::optional<Listplats> platsBredvid(const QRect& yta, const QSize& storst, const QSize& minst, const QRect& huvud)
{
    std::vector<QRect> lagen = {huvud};
    if (yta.contains(huvud)) {
        QRect nere = huvud;
        nere.moveBottom(yta.bottom());
        QRect uppe = huvud;
        uppe.moveTop(yta.top());
        lagen.push_back(nere);
        lagen.push_back(uppe);
    }
    std::optional<Listplats> bast;
    for (const QRect& h : lagen) {
        const std::optional<QRect> fri = Fri_Plats(yta, storst, minst, {h});
        if (fri && (!bast || ytan(*fri) > ytan(bast->lista))) bast = Listplats{*fri, h};
        if (bast && bast->lista.size() == storst) break;
    }
    return bast;
}
const char* const Filter = "Kabellista (*.csv);;Alla filer (*)";

QSettings installningar() { return QSettings(QStringLiteral("Dimensionering"), QStringLiteral("Dimensionering")); }

QString filnamn(const QString& sokvag)
{
    return sokvag.isEmpty() ? QString::fromUtf8("Namnlös") : QFileInfo(sokvag).fileName();
}

}  // namespace

Projektstyrning::Projektstyrning(NyOverlast& f, QMainWindow* huvudfonster)
    : QObject(huvudfonster), f_(f), huvud_(huvudfonster), radfonster_(f), koppling_(projekt_, radfonster_)
{
    modell_ = new Listmodell(projekt_, this);
    // An edit of any row may change the figures the selected row starts from, and an edit in
    // the main window is sized only after the window has drawn it: the window's lines of the
    // tree follow the list, not its last calculation.
    const auto foljNatet = [this] { koppling_.listanAndrad(); };
    connect(modell_, &QAbstractItemModel::dataChanged, this, foljNatet);
    connect(modell_, &QAbstractItemModel::layoutChanged, this, foljNatet);
    connect(modell_, &QAbstractItemModel::modelReset, this, foljNatet);
    // An edit is taken once the window has handled the user's action to its end.
    koppling_.vantar = [this] {
        QMetaObject::invokeMethod(
            this, [this] { koppling_.avsluta(); }, Qt::QueuedConnection);
    };
    koppling_.andring = [this](Radandring a) { taEmot(std::move(a)); };
    connect(&historik_, &QUndoStack::cleanChanged, this, &Projektstyrning::uppdateraTitlar);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        koppling_.avsluta();
        ++skrivpass_;
    });
    skapaMeny();
    // A page printed or saved of the row in the window names the circuit and the file, as
    // the pages of the whole list do; a new list that nothing has changed is no list yet.
    Satt_Sidhuvudkalla([this]() -> Sidhuvud {
        const int rad = koppling_.vald();
        if ((sokvag_.isEmpty() && !andrad()) || rad < 0) return {};
        const std::string& namn = projekt_.rad(rad).Beteckning;
        return {namn.empty() ? "Rad " + std::to_string(rad + 1) : namn, filnamn(sokvag_).toStdString()};
    });
    vakt_ = new QFileSystemWatcher(this);
    vanta_ = new QTimer(this);
    vanta_->setSingleShot(true);
    // A writer's several steps (truncate, write, rename) settle before the file is looked at.
    vanta_->setInterval(300);
    connect(vakt_, &QFileSystemWatcher::fileChanged, vanta_, qOverload<>(&QTimer::start));
    connect(vanta_, &QTimer::timeout, this, &Projektstyrning::kontrolleraFilen);
    // One filter for the main window's closing and for the keys of its boxes.
    qApp->installEventFilter(this);
    koppling_.valj(0);
    uppdateraTitlar();
}

Kabellistafonster* Projektstyrning::listfonster()
{
    // Built when first asked for: the first frame of the main window does not show it.
    if (!lista_) byggLista();
    return lista_;
}

void Projektstyrning::byggLista()
{
    lista_ = new Kabellistafonster(*modell_, koppling_, historik_, *this, huvud_);
    // The main window's keys for the conditions and the review work in the list window as
    // well; F1 opens the help at its page on the list, or on the network where the current
    // cell is the feeder's or the load it feeds.
    const auto tangent = [this](QKeySequence k, auto gor) {
        auto* t = new QShortcut(k, lista_);
        connect(t, &QShortcut::activated, this, gor);
    };
    tangent(QKeySequence(Qt::ALT | Qt::Key_V), [this] { f_.Villkor_Click(); });
    tangent(QKeySequence(Qt::ALT | Qt::Key_G), [this] { f_.Granska_Click(); });
    tangent(QKeySequence(Qt::Key_F1), [this] { f_.Visa_Hjalp(lista_->hjalpsida()); });
    // The list window has no menu of its own: the menus' shortcuts work there too.
    for (QMenu* meny : {arkiv_, redigera_}) lista_->addActions(meny->actions());
    lista_->visaVal(koppling_.vald());
    uppdateraTitlar();
}

void Projektstyrning::avslutaRedigering()
{
    if (lista_)
        lista_->avslutaRedigering();
    else
        koppling_.avsluta();
}

void Projektstyrning::taEmot(Radandring andring)
{
    historik_.push(new Radredigering(*modell_, *this, std::move(andring), skrivpass_));
}

void Projektstyrning::valj(int rad)
{
    koppling_.valj(rad);
    if (lista_) lista_->visaVal(koppling_.vald());
}

void Projektstyrning::folj(int rad)
{
    koppling_.flyttaVal(rad);
    if (lista_) lista_->visaVal(rad);
}

void Projektstyrning::nyLista(Kabelprojekt projekt)
{
    koppling_.avsluta();
    historik_.clear();
    modell_->byt(std::move(projekt));
    koppling_.valj(0);
    if (lista_) lista_->mat();
    uppdateraTitlar();
}

void Projektstyrning::Angra()
{
    avslutaRedigering();
    historik_.undo();
}

void Projektstyrning::GorOm()
{
    avslutaRedigering();
    historik_.redo();
}

Projektstyrning::~Projektstyrning()
{
    Satt_Sidhuvudkalla({});
    if (lista_ && lista_->isVisible()) minnsListplats();
}

QAction* Projektstyrning::kommando(QMenu* meny, const char* text, const char* namn, const QKeySequence& tangent)
{
    QAction* a = meny->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(namn));
    a->setShortcut(tangent);
    return a;
}

void Projektstyrning::skapaMeny()
{
    arkiv_ = huvud_->menuBar()->addMenu(QStringLiteral("&Arkiv"));
    arkiv_->setObjectName(QStringLiteral("Arkiv"));
    connect(kommando(arkiv_, "&Ny", "Ny", QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            &Projektstyrning::Ny);
    connect(kommando(arkiv_, "Ö&ppna…", "Oppna", QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            &Projektstyrning::Oppna);
    senaste_ = arkiv_->addMenu(QString::fromUtf8("S&enast öppnade"));
    senaste_->setObjectName(QStringLiteral("Senaste"));
    // The settings are read when the menu opens, not before the window's first frame.
    connect(arkiv_, &QMenu::aboutToShow, this, &Projektstyrning::visaSenaste);
    arkiv_->addSeparator();
    connect(kommando(arkiv_, "&Spara", "Spara", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            &Projektstyrning::Spara);
    connect(kommando(arkiv_, "Spara s&om…", "SparaSom", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &Projektstyrning::SparaSom);
    arkiv_->addSeparator();
    connect(kommando(arkiv_, "&Kabellista", "VisaKabellista", QKeySequence(Qt::CTRL | Qt::Key_L)), &QAction::triggered,
            this, &Projektstyrning::VisaLista);
    connect(kommando(arkiv_, "Skriv &ut alla…", "SkrivUtAlla", QKeySequence()), &QAction::triggered, this,
            &Projektstyrning::SkrivUtAlla);
    connect(kommando(arkiv_, "Spara alla som P&DF…", "SparaAllaPdf", QKeySequence()), &QAction::triggered, this,
            &Projektstyrning::SparaAllaPdf);
    arkiv_->addSeparator();
    connect(kommando(arkiv_, "&Avsluta", "ArkivAvsluta", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered,
            huvud_, &QWidget::close);

    redigera_ = huvud_->menuBar()->addMenu(QStringLiteral("&Redigera"));
    redigera_->setObjectName(QStringLiteral("Redigera"));
    QAction* angra = kommando(redigera_, "Å&ngra", "Angra", QKeySequence::Undo);
    QAction* gorOm = kommando(redigera_, "&Gör om", "GorOm", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    gorOm->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(angra, &QAction::triggered, this, &Projektstyrning::Angra);
    connect(gorOm, &QAction::triggered, this, &Projektstyrning::GorOm);
    const auto visaHistorik = [this, angra, gorOm] {
        angra->setEnabled(historik_.canUndo());
        gorOm->setEnabled(historik_.canRedo());
        angra->setText(historik_.canUndo() ? QString::fromUtf8("Å&ngra %1").arg(historik_.undoText().toLower())
                                           : QString::fromUtf8("Å&ngra"));
        gorOm->setText(historik_.canRedo() ? QString::fromUtf8("&Gör om %1").arg(historik_.redoText().toLower())
                                           : QString::fromUtf8("&Gör om"));
    };
    connect(&historik_, &QUndoStack::indexChanged, this, visaHistorik);
    // An edit under way can be taken back before it has become a command.
    connect(redigera_, &QMenu::aboutToShow, this, [this, visaHistorik] {
        koppling_.avsluta();
        visaHistorik();
    });
    visaHistorik();
    // The shortcuts work wherever the focus is in the main window.
    for (QMenu* meny : {arkiv_, redigera_}) huvud_->addActions(meny->actions());
}

QStringList Projektstyrning::Senaste()
{
    return installningar().value(QString::fromLatin1(Senastenyckel)).toStringList();
}

void Projektstyrning::visaSenaste()
{
    senaste_->clear();
    const QStringList filer = Senaste();
    for (int i = 0; i < filer.size(); ++i) {
        const QString fil = filer[i];
        QAction* a = senaste_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(fil)));
        a->setObjectName(QStringLiteral("Senaste_%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, fil] { oppnaFil(fil); });
    }
    senaste_->setEnabled(!filer.isEmpty());
}

void Projektstyrning::minnsFil(const QString& sokvag)
{
    QStringList filer = Senaste();
    const QString absolut = QFileInfo(sokvag).absoluteFilePath();
    filer.removeAll(absolut);
    filer.prepend(absolut);
    while (filer.size() > Antal_Senaste) filer.removeLast();
    installningar().setValue(QString::fromLatin1(Senastenyckel), filer);
    visaSenaste();
}

void Projektstyrning::uppdateraTitlar()
{
    f_.Fonster.setCaption(Fonstertitel(sokvag_.toStdString(), andrad()));
    if (lista_) lista_->setWindowTitle(QString::fromStdString(Listtitel(sokvag_.toStdString(), andrad())));
}

void Projektstyrning::visaFel(const QString& rubrik, const QString& text)
{
    QMessageBox fel(QMessageBox::Warning, rubrik, text, QMessageBox::Ok, huvud_);
    fel.setObjectName(QStringLiteral("Kabellistfel"));
    fel.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    fel.exec();
}

bool Projektstyrning::fragaOmSpara()
{
    avslutaRedigering();
    if (!andrad()) return true;
    QMessageBox fraga(QMessageBox::Warning, QStringLiteral("Osparade ändringar"),
                      QString::fromUtf8("Vill du spara ändringarna i %1?").arg(filnamn(sokvag_)), QMessageBox::NoButton,
                      huvud_);
    fraga.setObjectName(QStringLiteral("SparaFraga"));
    QPushButton* spara = fraga.addButton(QStringLiteral("&Spara"), QMessageBox::AcceptRole);
    QPushButton* sparaInte = fraga.addButton(QStringLiteral("Spara &inte"), QMessageBox::DestructiveRole);
    fraga.addButton(QStringLiteral("&Avbryt"), QMessageBox::RejectRole);
    fraga.setDefaultButton(spara);
    fraga.exec();
    if (fraga.clickedButton() == sparaInte) return true;
    if (fraga.clickedButton() == spara) return Spara();
    return false;
}

void Projektstyrning::Ny()
{
    avslutaRedigering();
    if (!fragaOmSpara()) return;
    sokvag_.clear();
    stampel_ = avbojd_ = {};
    bevaka({});
    nyLista(Kabelprojekt());
}

void Projektstyrning::Oppna()
{
    avslutaRedigering();
    if (!fragaOmSpara()) return;
    const QString mapp = sokvag_.isEmpty() ? Pdfmapp() : QFileInfo(sokvag_).absolutePath();
    QFileDialog dialog(huvud_, QString::fromUtf8("Öppna kabellista"), mapp, QString::fromUtf8(Filter));
    dialog.setObjectName(QStringLiteral("OppnaDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    lasIn(dialog.selectedFiles().constFirst());
}

bool Projektstyrning::oppnaFil(const QString& sokvag)
{
    avslutaRedigering();
    return fragaOmSpara() && lasIn(sokvag);
}

bool Projektstyrning::lasIn(const QString& sokvag, bool visa)
{
    // Taken before the read: a change made while reading then counts as another writer's.
    const Filstampel stampel = Filstampel::Av(sokvag);
    Kabelprojekt nytt;
    std::string fel;
    if (!nytt.oppna(sokvag.toStdString(), fel)) {
        visaFel(QString::fromUtf8("Öppna"), QString::fromStdString(fel));
        return false;
    }
    const int vald = koppling_.vald();
    sokvag_ = sokvag;
    stampel_ = stampel;
    avbojd_ = {};
    bevaka(sokvag);
    nyLista(std::move(nytt));
    if (!visa) {
        // Read in again: the row the user was on stays selected where it still is.
        valj(std::clamp(vald, 0, projekt_.antal() - 1));
        return true;
    }
    minnsFil(sokvag);
    VisaLista();
    if (!projekt_.notis().empty()) {
        QMessageBox notis(QMessageBox::Information, QString::fromUtf8("Öppna"),
                          QString::fromStdString(projekt_.notis()), QMessageBox::Ok, huvud_);
        notis.setObjectName(QStringLiteral("Kabellistnotis"));
        notis.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
        notis.exec();
    }
    return true;
}

void Projektstyrning::bevaka(const QString& sokvag)
{
    if (!vakt_->files().isEmpty()) vakt_->removePaths(vakt_->files());
    if (!sokvag.isEmpty()) vakt_->addPath(sokvag);
}

void Projektstyrning::kontrolleraFilen()
{
    if (sokvag_.isEmpty() || fragar_) return;
    // A file replaced by a rename is a new file to the watcher.
    if (!vakt_->files().contains(sokvag_)) vakt_->addPath(sokvag_);
    if (QApplication::activeModalWidget()) return vanta_->start();
    const Filstampel nu = Filstampel::Av(sokvag_);
    if (!nu.finns || nu == stampel_ || nu == avbojd_) return;
    avslutaRedigering();
    if (!andrad()) {
        lasIn(sokvag_, false);
        return;
    }
    fragar_ = true;
    QMessageBox fraga(QMessageBox::Question, QStringLiteral("Filen har ändrats"),
                      QString::fromUtf8("Filen \u201D%1\u201D har ändrats av ett annat program sedan den öppnades. "
                                        "Läsa in den igen?")
                          .arg(QDir::toNativeSeparators(sokvag_)),
                      QMessageBox::NoButton, huvud_);
    fraga.setObjectName(QStringLiteral("LasInIgenFraga"));
    fraga.setInformativeText(QString::fromUtf8("Ändringarna som inte är sparade går då förlorade."));
    QPushButton* lasIn = fraga.addButton(QString::fromUtf8("&Läs in igen"), QMessageBox::DestructiveRole);
    QPushButton* behall = fraga.addButton(QString::fromUtf8("&Behåll mina ändringar"), QMessageBox::RejectRole);
    fraga.setDefaultButton(behall);
    fraga.exec();
    fragar_ = false;
    if (fraga.clickedButton() == lasIn)
        this->lasIn(sokvag_, false);
    else
        avbojd_ = nu;
}

bool Projektstyrning::fragaOmAnnanSkrivare(bool& sparaSom)
{
    sparaSom = false;
    const Filstampel nu = Filstampel::Av(sokvag_);
    // A file that is gone loses nothing when it is written anew.
    if (!nu.finns || nu == stampel_) return true;
    QMessageBox fraga(QMessageBox::Warning, QStringLiteral("Spara"),
                      QString::fromUtf8("Filen \u201D%1\u201D har ändrats av ett annat program sedan den öppnades.")
                          .arg(QDir::toNativeSeparators(sokvag_)),
                      QMessageBox::NoButton, huvud_);
    fraga.setObjectName(QStringLiteral("AnnanSkrivareFraga"));
    QPushButton* skrivOver = fraga.addButton(QString::fromUtf8("Skriv &över"), QMessageBox::DestructiveRole);
    QPushButton* som = fraga.addButton(QString::fromUtf8("Spara &som…"), QMessageBox::AcceptRole);
    fraga.addButton(QString::fromUtf8("&Avbryt"), QMessageBox::RejectRole);
    fraga.setDefaultButton(som);
    fragar_ = true;
    fraga.exec();
    fragar_ = false;
    sparaSom = fraga.clickedButton() == som;
    return fraga.clickedButton() == skrivOver;
}

bool Projektstyrning::sparaTill(const QString& sokvag)
{
    std::string fel;
    if (!projekt_.spara(sokvag.toStdString(), fel)) {
        visaFel(QStringLiteral("Spara"), QString::fromStdString(fel));
        return false;
    }
    sokvag_ = sokvag;
    stampel_ = Filstampel::Av(sokvag);
    avbojd_ = {};
    bevaka(sokvag);
    historik_.setClean();
    minnsFil(sokvag);
    uppdateraTitlar();
    return true;
}

bool Projektstyrning::Spara()
{
    avslutaRedigering();
    if (sokvag_.isEmpty()) return SparaSom();
    bool sparaSom = false;
    if (!fragaOmAnnanSkrivare(sparaSom)) return sparaSom && SparaSom();
    return sparaTill(sokvag_);
}

bool Projektstyrning::SparaSom()
{
    avslutaRedigering();
    const QString forslag = sokvag_.isEmpty() ? QDir(Pdfmapp()).filePath(QStringLiteral("Kabellista.csv")) : sokvag_;
    const QString fil = Valj_Sparfil(huvud_, QStringLiteral("Spara kabellista"), forslag, QString::fromUtf8(Filter),
                                     QStringLiteral("csv"), QStringLiteral("SparaSomDialog"));
    return !fil.isEmpty() && sparaTill(fil);
}

void Projektstyrning::SkrivUtAlla()
{
    avslutaRedigering();
    QPrinter skrivare(QPrinter::HighResolution);
    skrivare.setDocName(filnamn(sokvag_));
    QPrintDialog dialog(&skrivare, huvud_);
    dialog.setObjectName(QStringLiteral("SkrivUtAllaDialog"));
    // The pages to choose from are the document's own.
    dialog.setMinMax(1, std::max(1, Antal_Sidor(projekt_, skrivare)));
    if (dialog.exec() != QDialog::Accepted) return;
    Sidurval urval;
    if (skrivare.printRange() == QPrinter::PageRange) urval = {skrivare.fromPage(), skrivare.toPage()};
    // A printer that failed or vanished ends the command silently, as a single page does.
    Skriv_Lista(projekt_, filnamn(sokvag_), skrivare, urval);
}

void Projektstyrning::SparaAllaPdf()
{
    avslutaRedigering();
    const QString bas = sokvag_.isEmpty() ? QStringLiteral("Kabellista") : QFileInfo(sokvag_).completeBaseName();
    const QString forslag = QDir(Pdfmapp()).filePath(bas + QStringLiteral(".pdf"));
    const QString fil =
        Valj_Sparfil(huvud_, QStringLiteral("Spara alla som PDF"), forslag, QStringLiteral("PDF-dokument (*.pdf)"),
                     QStringLiteral("pdf"), QStringLiteral("SparaAllaPdfDialog"));
    if (fil.isEmpty()) return;
    if (!Spara_Lista_Pdf(projekt_, filnamn(sokvag_), fil))
        return visaFel(QStringLiteral("Spara alla som PDF"),
                       QString::fromUtf8("Det gick inte att spara filen\n%1").arg(QDir::toNativeSeparators(fil)));
    Kom_Ihag_Pdfmapp(QFileInfo(fil).absolutePath());
}

void Projektstyrning::VisaLista()
{
    listfonster();
    if (!lista_->isVisible() && !listaPlacerad_) {
        listaPlacerad_ = true;
        placeraLista();
    }
    lista_->show();
    lista_->raise();
    // Ctrl+L is the way to the list from the keyboard: the keys go to the table next.
    lista_->activateWindow();
    lista_->tabell()->setFocus(Qt::ShortcutFocusReason);
}

void Projektstyrning::placeraLista()
{
    const QByteArray minne = installningar().value(QString::fromLatin1(Listplatsnyckel)).toByteArray();
    if (!minne.isEmpty() && lista_->restoreGeometry(minne)) return;
    // Beside the main window where the screen has room, else over it where it covers none of
    // its inputs, as large as the room there allows down to what shows a few rows and the
    // commands; where neither is, where it covers the least of them at its own size.
    QScreen* skarm = huvud_->screen();
    lista_->setScreen(skarm);
    const QRect yta = skarm->availableGeometry();
    // The frame a window manager draws around the list, title bar included.
    const QMargins ram(8, 32, 8, 8);
    std::vector<QRect> inmatningar = Inmatningsytor(huvud_);
    // The menus and the pages are chosen with the mouse as well.
    for (const QMenuBar* meny : huvud_->findChildren<QMenuBar*>())
        for (QAction* a : meny->actions())
            if (meny->isVisible())
                inmatningar.emplace_back(meny->mapToGlobal(meny->actionGeometry(a).topLeft()),
                                         meny->actionGeometry(a).size());
    for (const QTabBar* flikar : huvud_->findChildren<QTabBar*>())
        for (int i = 0; flikar->isVisible() && i < flikar->count(); ++i)
            inmatningar.emplace_back(flikar->mapToGlobal(flikar->tabRect(i).topLeft()), flikar->tabRect(i).size());
    const QSize egen = lista_->size().grownBy(ram);
    // On a screen with room, the whole list: every column and every row, up to the screen.
    const QSize storst = lista_->helaListan(yta.height() - ram.top() - ram.bottom())
                             .expandedTo(lista_->size())
                             .grownBy(ram)
                             .boundedTo(yta.size());
    const QSize minst = lista_->minimumSizeHint().expandedTo(QSize(360, 150)).grownBy(ram).boundedTo(storst);
    if (const std::optional<Listplats> plats = platsBredvid(yta, storst, minst, huvud_->frameGeometry())) {
        if (plats->huvud != huvud_->frameGeometry()) huvud_->move(plats->huvud.topLeft());
        lista_->resize(plats->lista.size().shrunkBy(ram));
        return lista_->move(plats->lista.topLeft());
    }
    if (std::optional<QRect> fri = Fri_Plats(yta, storst, minst, inmatningar)) {
        lista_->resize(fri->size().shrunkBy(ram));
        return lista_->move(fri->topLeft());
    }
    lista_->move(Minst_Skymmande_Plats(yta, egen, inmatningar));
}

void Projektstyrning::minnsListplats()
{
    if (listaPlacerad_) installningar().setValue(QString::fromLatin1(Listplatsnyckel), lista_->saveGeometry());
}

bool Projektstyrning::eventFilter(QObject* objekt, QEvent* handelse)
{
    if (objekt == lista_ && handelse->type() == QEvent::Hide) minnsListplats();
    if (objekt == huvud_ && handelse->type() == QEvent::Close) {
        avslutaRedigering();
        if (!fragaOmSpara()) {
            handelse->ignore();
            return true;
        }
    }
    // In a box of the main window, Ångra and Gör om are the list's, not the box's own: the
    // box's edit is one of the list's commands.
    if (handelse->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(objekt) &&
        huvud_->isAncestorOf(static_cast<QWidget*>(objekt))) {
        const auto* tangent = static_cast<QKeyEvent*>(handelse);
        const QKeySequence slag(tangent->keyCombination());
        if (tangent->matches(QKeySequence::Undo) || tangent->matches(QKeySequence::Redo) ||
            slag == QKeySequence(Qt::CTRL | Qt::Key_Y) || slag == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))
            return true;
    }
    return QObject::eventFilter(objekt, handelse);
}

}  // namespace dim
