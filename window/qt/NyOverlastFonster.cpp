#include "window/qt/NyOverlastFonster.h"

#include "window/NyOverlast.h"
#include "window/qt/Bindning.h"
#include "window/qt/FlikBindning.h"
#include "window/qt/Flikyta.h"
#include "window/qt/FonsterBindning.h"
#include "window/qt/KnappBindning.h"
#include "window/qt/KombinationsrutaBindning.h"
#include "window/qt/Kontrollfabrik.h"
#include "window/qt/KryssrutaBindning.h"
#include "window/qt/OmProgrammet.h"
#include "window/qt/Placering.h"
#include "window/qt/Skarmlasare.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dim {
namespace {

// The two main results stand out: bold white on blue.
void resultatfarg(QLineEdit* ruta)
{
    placering::fet(ruta);
    QPalette p = ruta->palette();
    p.setColor(QPalette::Base, QColor(Qt::blue));
    p.setColor(QPalette::Text, QColor(Qt::white));
    ruta->setPalette(p);
}

// A box the user reads but cannot type in lies on the window's own background, as
// read-only boxes do on the desktops, and not on the white of the input boxes.
void lasfarg(QLineEdit* ruta)
{
    QPalette p = ruta->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    ruta->setPalette(p);
}

// The prompts that follow the page are designed with their longer text; keeping its width
// keeps the boxes beside them in place when the page changes the text.
QLabel* behallBredd(QLabel* etikett)
{
    etikett->setMinimumWidth(etikett->sizeHint().width());
    return etikett;
}

QWidget* behallare(QWidget* forelder, const char* namn)
{
    auto* w = new QWidget(forelder);
    w->setObjectName(QString::fromLatin1(namn));
    return w;
}

// The label in front of a box names it, for the keyboard and for a screen reader.
QLabel* framfor(QLabel* etikett, QWidget* ruta)
{
    etikett->setBuddy(ruta);
    return etikett;
}

}  // namespace

NyOverlastFonster::NyOverlastFonster(NyOverlast& modell, QWidget* forelder) : QMainWindow(forelder), m_(modell)
{
    Installera_Skarmlasarstod();
    new FonsterBindning(m_.Fonster, this);
    skapaFlikar();
    kopplaTabbordning();
    skapaTangenter();
    Namnge_For_Skarmlasare(this);
    // Each list is as wide as its longest item, once start-up has filled it.
    for (auto* lista : findChildren<KombinationsrutaBindning*>()) lista->foljBredd();
    // The user starts with the number to calculate for.
    widget(m_.InmatnText)->setFocus(Qt::OtherFocusReason);
}


void NyOverlastFonster::skapaFlikar()
{
    // The whole pane scrolls on a screen too small for it; on others the scroll bars never
    // show. The commands stand beside it, outside, so that they stay in view however it scrolls.
    QWidget* arbetsyta = behallare(this, "Arbetsyta");
    auto* over_under = placering::kolumn(arbetsyta, 0);
    over_under->setContentsMargins(0, 0, 0, 0);
    rullyta_ = new QScrollArea(arbetsyta);
    rullyta_->setObjectName(QStringLiteral("Rullyta"));
    rullyta_->setFrameShape(QFrame::NoFrame);
    rullyta_->setWidgetResizable(true);
    rullyta_->setFocusPolicy(Qt::NoFocus);
    over_under->addWidget(rullyta_, 1);
    setCentralWidget(arbetsyta);

    QWidget* mitt = behallare(rullyta_, "Mitt");
    auto* ram = placering::kolumn(mitt);
    ram->setContentsMargins(4, 4, 4, 4);

    auto* yta = new Flikyta(mitt);
    yta->setObjectName(QStringLiteral("Flikyta"));
    flikrad_ = skapaFlikrad(m_.SSTab1, yta);
    flikbindning_ = flikrad_->findChild<FlikBindning*>();
    flikbindning_->setAtkomsttangenter(QStringLiteral("sk"));
    // Clicking a tab takes the focus like any control, so a box being left hears of it.
    flikrad_->setFocusPolicy(Qt::StrongFocus);

    QWidget* innehall = behallare(yta, "Sidinnehall");
    auto* band = placering::kolumn(innehall, 6);
    band->setContentsMargins(6, 6, 6, 6);
    band->addWidget(skapaToppband(innehall));
    band->addWidget(skapaKabelband(innehall));
    band->addWidget(skapaBottenband(innehall), 1);

    yta->satt(flikrad_, innehall);
    ram->addWidget(yta);
    rullyta_->setWidget(mitt);

    // A row along the foot of the window, as dialogs have theirs: the pane keeps its width,
    // which a 1280-pixel screen holds whole.
    kommandon_ = skapaKommandon(arbetsyta);
    over_under->addWidget(kommandon_);
}

QWidget* NyOverlastFonster::skapaToppband(QWidget* forelder)
{
    QWidget* band = behallare(forelder, "Toppband");
    auto* rad = placering::rad(band);
    rad->setContentsMargins(0, 0, 0, 0);

    QGroupBox* forutsattningar = skapaRam(m_.Frame2, band);
    auto* f = placering::rutnat(forutsattningar);
    QLineEdit* inmatning = skapaTextruta(m_.InmatnText, forutsattningar);
    placering::bredd(inmatning, 8);
    QComboBox* skydd = skapaKombinationsruta(m_.InmatnBox, forutsattningar);
    f->addWidget(framfor(behallBredd(skapaEtikett(m_.Label8, forutsattningar)), inmatning), 0, 0);
    f->addWidget(inmatning, 0, 1, Qt::AlignLeft);
    f->addWidget(framfor(skapaEtikett(m_.Label3(2), forutsattningar), skydd), 1, 0);
    f->addWidget(skydd, 1, 1);
    f->setColumnStretch(2, 1);
    f->setRowStretch(2, 1);

    QGroupBox* resultat = skapaRam(m_.Frame1, band);
    auto* r = placering::rutnat(resultat);
    QLineEdit* restext = skapaTextruta(m_.ResText, resultat);
    QLineEdit* strominst = skapaTextruta(m_.StromInst, resultat);
    r->addWidget(framfor(behallBredd(skapaEtikett(m_.Label9, resultat)), restext), 0, 0);
    r->addWidget(restext, 0, 1);
    r->addWidget(framfor(skapaEtikett(m_.Label3(6), resultat), strominst), 1, 0);
    r->addWidget(strominst, 1, 1);
    for (QLineEdit* ruta : {restext, strominst}) {
        resultatfarg(ruta);
        // Room for the longest settings, as "Märkström In = 1250 A" or "Max Ir = 4543,2098 A".
        placering::bredd(ruta, 22);
    }
    r->setColumnStretch(2, 1);
    r->setRowStretch(2, 1);

    rad->addWidget(forutsattningar, 1);
    rad->addWidget(resultat, 1);
    return band;
}

QWidget* NyOverlastFonster::skapaKommandon(QWidget* forelder)
{
    QWidget* kommandon = behallare(forelder, "Kommandon");
    auto* rad = placering::rad(kommandon);
    rad->setContentsMargins(8, 2, 8, 6);
    // About the program at the far left, as dialogs keep help apart from their commands.
    auto* om = new QPushButton(QStringLiteral("&Om programmet"), kommandon);
    om->setObjectName(QStringLiteral("OmProgrammet"));
    om->setAutoDefault(false);
    connect(om, &QPushButton::clicked, this, [this] { Visa_Om_Programmet(this); });
    rad->addWidget(om);
    rad->addStretch(1);
    // Access keys that no other caption of the window takes: the tabs hold S and K, the
    // menu "Arkiv" A.
    const std::pair<Knapp*, QChar> knappar[] = {{&m_.Granska, QLatin1Char('G')},
                                                {&m_.Villkor, QLatin1Char('V')},
                                                {&m_.SkrivUt, QLatin1Char('u')},
                                                {&m_.Avbryt, QLatin1Char('l')},
                                                {&m_.Command2, QLatin1Char('H')}};
    for (const auto& [knapp, tangent] : knappar) {
        QPushButton* button = skapaKnapp(*knapp, kommandon);
        button->findChild<KnappBindning*>()->setAtkomsttangent(tangent);
        placering::fet(button);
        button->setAutoDefault(false);
        rad->addWidget(button);
    }
    return kommandon;
}

QWidget* NyOverlastFonster::skapaKabelband(QWidget* forelder)
{
    QWidget* band = behallare(forelder, "Kabelband");
    auto* rad = placering::rutnat(band);
    rad->setContentsMargins(0, 0, 0, 0);

    QGroupBox* kabeltyp = skapaRam(m_.Ledn0, band);
    auto* k = placering::rutnat(kabeltyp);
    k->addWidget(skapaKombinationsruta(m_.Ledning, kabeltyp), 0, 0, 1, 2);
    QLineEdit* paraledn = skapaTextruta(m_.Paraledn, kabeltyp);
    placering::bredd(paraledn, 4);
    k->addWidget(framfor(skapaEtikett(m_.Anhop(0), kabeltyp), paraledn), 1, 0);
    k->addWidget(paraledn, 1, 1, Qt::AlignLeft);
    k->setColumnStretch(1, 1);
    k->setRowStretch(2, 1);

    QGroupBox* material = skapaRam(m_.Ledn1, band);
    auto* ma = placering::kolumn(material);
    ma->addWidget(skapaKombinationsruta(m_.Material, material));
    ma->addStretch(1);

    // The box beside the list: on two lines it is no taller than the band. Its room is that
    // of its longest caption, which it has when the window is built, whichever caption the
    // rules give it later.
    QGroupBox* isolering = skapaRam(m_.Ledn2, band);
    auto* is = placering::rutnat(isolering);
    is->addWidget(skapaKombinationsruta(m_.Isol, isolering), 0, 0, Qt::AlignTop);
    QCheckBox* isolberor = skapaKryssruta(m_.Isolberor, isolering);
    isolberor->findChild<KryssrutaBindning*>()->brytVidAvstavning();
    isolberor->setFixedSize(isolberor->sizeHint());
    placering::behallPlats({isolberor});
    is->addWidget(isolberor, 0, 1, Qt::AlignTop);
    is->setRowStretch(1, 1);

    rad->addWidget(kabeltyp, 0, 0);
    rad->addWidget(material, 0, 1);
    rad->addWidget(isolering, 0, 2);
    // Under the cable's three lists, the rules that ALUS lays on them; its room is kept,
    // so nothing moves as it comes and goes.
    QLabel* alus = skapaEtikett(m_.Alusregel, band);
    placering::behallPlats({alus});
    rad->addWidget(alus, 1, 0, 1, 3);
    rad->setColumnMinimumWidth(3, 8);
    rad->addWidget(skapaResultatrader(band), 0, 4, 2, 1);
    rad->setColumnStretch(4, 1);
    return band;
}

QWidget* NyOverlastFonster::skapaResultatrader(QWidget* forelder)
{
    QWidget* rader = behallare(forelder, "Resultatrader");
    auto* g = placering::rutnat(rader);
    g->setContentsMargins(0, placering::Tatt, 0, 0);
    const std::pair<Grupp<Etikett>*, Textruta*> linjer[] = {
        {&m_.Label1, &m_.Forlsatt}, {&m_.Label2, &m_.RedtionFaktor}, {&m_.Label3, &m_.Stromv}};
    int r = 0;
    for (const auto& [etiketter, ruta] : linjer) {
        QLineEdit* edit = skapaTextruta(*ruta, rader);
        placering::bredd(edit, 10);
        lasfarg(edit);
        QStackedWidget* sidor = skapaSidetiketter(*etiketter, rader);
        // The labels stand on the pages of a stack, not beside the box, so the box takes
        // its name from the label of the page on show.
        auto namnge = [sidor, edit] {
            if (auto* etikett = sidor->currentWidget()->findChild<QLabel*>()) {
                etikett->setBuddy(edit);
                edit->setAccessibleName(etikett->text());
            }
        };
        connect(sidor, &QStackedWidget::currentChanged, edit, namnge);
        namnge();
        g->addWidget(sidor, r, 0);
        g->addWidget(edit, r, 1);
        ++r;
    }
    g->setColumnStretch(2, 1);
    g->setRowStretch(r, 1);
    return rader;
}

QStackedWidget* NyOverlastFonster::skapaSidetiketter(Grupp<Etikett>& etiketter, QWidget* forelder)
{
    // The stack hides the pages it does not show; each label sits on a page of its own so
    // that its own visibility stays the model's.
    auto* sidor = new QStackedWidget(forelder);
    sidor->setObjectName(qtext(etiketter(0).namn() + "_sidor"));
    for (int p : {0, 1}) {
        auto* sida = new QWidget(sidor);
        auto* l = placering::kolumn(sida);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(skapaEtikett(etiketter(p), sida));
        sidor->addWidget(sida);
    }
    flikbindning_->foljsAv(sidor);
    return sidor;
}

void NyOverlastFonster::kopplaTabbordning()
{
    // The reading order of the window: the tabs, then each band top to bottom and each
    // group's controls top to bottom, then left to right, and last the row of commands.
    std::vector<const Kontroll*> ordning = {&m_.SSTab1,   &m_.InmatnText,    &m_.InmatnBox, &m_.ResText,  &m_.StromInst,
                                            &m_.Ledning,  &m_.Paraledn,      &m_.Material,  &m_.Isol,     &m_.Isolberor,
                                            &m_.Forlsatt, &m_.RedtionFaktor, &m_.Stromv,    &m_.LuftTemp, &m_.Luftkab};
    auto lagg = [&](std::initializer_list<const Kontroll*> k) { ordning.insert(ordning.end(), k); };
    for (int i = 1; i <= 13; ++i) lagg({&m_.DirLuft(i)});
    lagg({&m_.Rannlok(0), &m_.Rannlok(1), &m_.Rannavst(0), &m_.Rannavst(1), &m_.Antrann});
    lagg({&m_.DirLuft(14), &m_.Stegavst(0), &m_.Stegavst(1), &m_.Antsteg, &m_.DirLuft(15)});
    for (int i = 1; i <= 7; ++i) lagg({&m_.RorLuft(i)});
    lagg({&m_.MarkTemp, &m_.Resistiv, &m_.ForlDjup, &m_.Mark1, &m_.Markkab});
    for (int i = 0; i <= 4; ++i) lagg({&m_.MarkAvst(i)});
    lagg({&m_.Mark2, &m_.Markror});
    for (int i = 0; i <= 3; ++i) lagg({&m_.RorAvst(i)});
    lagg({&m_.Granska, &m_.Villkor, &m_.SkrivUt, &m_.Avbryt, &m_.Command2});

    // One pass over the widgets finds them all, where a search per control would walk the
    // whole window every time.
    QHash<QString, QWidget*> efter_namn;
    for (QWidget* w : findChildren<QWidget*>())
        if (!efter_namn.contains(w->objectName())) efter_namn.insert(w->objectName(), w);
    const auto hitta = [&](const Kontroll* k) { return efter_namn.value(QString::fromStdString(k->objektnamn())); };
    for (std::size_t i = 1; i < ordning.size(); ++i) setTabOrder(hitta(ordning[i - 1]), hitta(ordning[i]));
    // About the program stands left of the commands and comes before them.
    if (QWidget* om = findChild<QWidget*>(QStringLiteral("OmProgrammet"))) {
        setTabOrder(hitta(&m_.RorAvst(3)), om);
        setTabOrder(om, hitta(&m_.Granska));
    }
}

void NyOverlastFonster::skapaTangenter()
{
    // The page changes from anywhere in the window, as in tabbed windows everywhere.
    const std::pair<QKeySequence, int> tangenter[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        // Shift+Tab arrives as Backtab from most keyboards, as Tab from some.
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [tangent, steg] : tangenter) {
        auto* genvag = new QShortcut(tangent, this);
        connect(genvag, &QShortcut::activated, this, [this, steg = steg] { bytSida(steg); });
    }
    // F1 opens the help at the section of the field it is pressed in; elsewhere in the
    // window at the start, as the help button does.
    auto* hjalp = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(hjalp, &QShortcut::activated, this, [this] { m_.Hjalp_For_Falt(faltMedFokus()); });
}

std::string NyOverlastFonster::faltMedFokus() const
{
    // A part of a control without a name of its own stands for the control it belongs to.
    for (const QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        const std::string namn = w->objectName().toStdString();
        if (Faltets_Hjalpsida(namn, m_.SSTab1.flik()) != Hjalpsida::Start) return namn;
    }
    return {};
}

void NyOverlastFonster::bytSida(int steg)
{
    const int antal = flikrad_->count();
    if (antal > 0) flikrad_->setCurrentIndex((flikrad_->currentIndex() + steg + antal) % antal);
}

QMargins NyOverlastFonster::ram() const
{
    const QRect inre = geometry();
    const QRect yttre = frameGeometry();
    const QMargins verklig(inre.left() - yttre.left(), inre.top() - yttre.top(), yttre.right() - inre.right(),
                           yttre.bottom() - inre.bottom());
    if (!verklig.isNull()) return verklig;
    // A title bar and a thin border as common desktops draw them at 96 dpi.
    return QMargins(1, 32, 1, 1);
}

void NyOverlastFonster::centrera()
{
    ensurePolished();
    // A list measures its least width once, while start-up has yet to fill it; its items
    // are there now and stay, and so does its width.
    for (QComboBox* lista : findChildren<QComboBox*>()) lista->setFixedWidth(lista->sizeHint().width());
    // Start-up shortened captions, and layouts that are not on show keep what they measured
    // before: every layout and every widget's place in one measure again.
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    const QRect skarm = screen()->availableGeometry();
    const QMargins kant = ram();
    const QSize fri = skarm.size().shrunkBy(kant);
    // The scroll area's own size hint is bounded; the window wants what the pane wants,
    // and room for a scroll bar across a side that it cannot have whole.
    QSize onskad = rullyta_->widget()->sizeHint();
    onskad.rheight() += kommandon_->sizeHint().height();
    onskad.rwidth() = std::max(onskad.width(), kommandon_->sizeHint().width());
    // A menu bar takes its height from the window, above the pane.
    if (QWidget* meny = menuWidget()) onskad.rheight() += meny->sizeHint().height();
    const int rullist = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rullyta_);
    if (onskad.height() > fri.height()) onskad.rwidth() += rullist;
    if (onskad.width() > fri.width()) onskad.rheight() += rullist;
    const QSize storlek = onskad.boundedTo(fri);
    // The frame centred, and never a part of it off the screen. The position is the inner
    // one, which the window manager keeps, so that a frame it has not told yet fits too.
    const int x = skarm.left() + std::max(0, (fri.width() - storlek.width()) / 2) + kant.left();
    const int y = skarm.top() + std::max(0, (fri.height() - storlek.height()) / 2) + kant.top();
    setGeometry(QRect(QPoint(x, y), storlek));
}

QWidget* NyOverlastFonster::widget(const Kontroll& kontroll) const
{
    const QString namn = qtext(kontroll.objektnamn());
    if (objectName() == namn) return const_cast<NyOverlastFonster*>(this);
    return findChild<QWidget*>(namn);
}

}  // namespace dim
