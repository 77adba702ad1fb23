#include "window/qt/NyOverlastFonster.h"

#include "window/NyOverlast.h"
#include "window/qt/Bindning.h"
#include "window/qt/FlikBindning.h"
#include "window/qt/Flikyta.h"
#include "window/qt/FonsterBindning.h"
#include "window/qt/Kontrollfabrik.h"
#include "window/qt/Lagerhjalp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>

#include <utility>

namespace dim {
namespace {

// The two main results stand out: bold white on blue.
void resultatfarg(QLineEdit* ruta)
{
    lager::fet(ruta);
    QPalette p = ruta->palette();
    p.setColor(QPalette::Base, QColor(Qt::blue));
    p.setColor(QPalette::Text, QColor(Qt::white));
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

}  // namespace

NyOverlastFonster::NyOverlastFonster(NyOverlast& modell, QWidget* forelder) : QMainWindow(forelder), m_(modell)
{
    new FonsterBindning(m_.Fonster, this);
    skapaFlikar();
    kopplaTabbordning();
    // The user starts with the number to calculate for.
    widget(m_.InmatnText)->setFocus(Qt::OtherFocusReason);
}


void NyOverlastFonster::skapaFlikar()
{
    QWidget* mitt = behallare(this, "Mitt");
    setCentralWidget(mitt);
    auto* ram = lager::kolumn(mitt);
    ram->setContentsMargins(6, 6, 6, 6);

    auto* yta = new Flikyta(mitt);
    yta->setObjectName(QStringLiteral("Flikyta"));
    flikrad_ = skapaFlikrad(m_.SSTab1, yta);
    flikbindning_ = flikrad_->findChild<FlikBindning*>();
    // Clicking a tab takes the focus like any control, so a box being left hears of it.
    flikrad_->setFocusPolicy(Qt::StrongFocus);

    QWidget* innehall = behallare(yta, "Sidinnehall");
    auto* band = lager::kolumn(innehall, 8);
    band->setContentsMargins(8, 8, 8, 8);
    band->addWidget(skapaToppband(innehall));
    band->addWidget(skapaKabelband(innehall));
    band->addWidget(skapaBottenband(innehall), 1);

    yta->satt(flikrad_, innehall);
    ram->addWidget(yta);
}

QWidget* NyOverlastFonster::skapaToppband(QWidget* forelder)
{
    QWidget* band = behallare(forelder, "Toppband");
    auto* rad = lager::rad(band);
    rad->setContentsMargins(0, 0, 0, 0);

    QGroupBox* forutsattningar = skapaRam(m_.Frame2, band);
    auto* f = lager::rutnat(forutsattningar);
    f->addWidget(behallBredd(skapaEtikett(m_.Label8, forutsattningar)), 0, 0);
    QLineEdit* inmatning = skapaTextruta(m_.InmatnText, forutsattningar);
    lager::bredd(inmatning, 8);
    f->addWidget(inmatning, 0, 1, Qt::AlignLeft);
    f->addWidget(skapaEtikett(m_.Label3(2), forutsattningar), 1, 0);
    f->addWidget(skapaKombinationsruta(m_.InmatnBox, forutsattningar), 1, 1);
    f->setColumnStretch(2, 1);
    f->setRowStretch(2, 1);

    QGroupBox* resultat = skapaRam(m_.Frame1, band);
    auto* r = lager::rutnat(resultat);
    r->addWidget(behallBredd(skapaEtikett(m_.Label9, resultat)), 0, 0);
    QLineEdit* restext = skapaTextruta(m_.ResText, resultat);
    r->addWidget(restext, 0, 1);
    r->addWidget(skapaEtikett(m_.Label3(6), resultat), 1, 0);
    QLineEdit* strominst = skapaTextruta(m_.StromInst, resultat);
    r->addWidget(strominst, 1, 1);
    for (QLineEdit* ruta : {restext, strominst}) {
        resultatfarg(ruta);
        // Room for the longest settings, as "Märkström In = 1250 A".
        lager::bredd(ruta, 18);
    }
    r->setColumnStretch(2, 1);
    r->setRowStretch(2, 1);

    rad->addWidget(forutsattningar, 1);
    rad->addWidget(resultat, 1);
    rad->addWidget(skapaKommandon(band));
    return band;
}

QWidget* NyOverlastFonster::skapaKommandon(QWidget* forelder)
{
    QWidget* kommandon = behallare(forelder, "Kommandon");
    auto* kolumn = lager::kolumn(kommandon);
    kolumn->setContentsMargins(0, 0, 0, 0);
    for (Knapp* knapp : {&m_.Granska, &m_.SkrivUt, &m_.Avbryt, &m_.Command2}) {
        QPushButton* button = skapaKnapp(*knapp, kommandon);
        lager::fet(button);
        button->setAutoDefault(false);
        kolumn->addWidget(button);
    }
    kolumn->addStretch(1);
    return kommandon;
}

QWidget* NyOverlastFonster::skapaKabelband(QWidget* forelder)
{
    QWidget* band = behallare(forelder, "Kabelband");
    auto* rad = lager::rad(band);
    rad->setContentsMargins(0, 0, 0, 0);

    QGroupBox* kabeltyp = skapaRam(m_.Ledn0, band);
    auto* k = lager::rutnat(kabeltyp);
    k->addWidget(skapaKombinationsruta(m_.Ledning, kabeltyp), 0, 0, 1, 2);
    k->addWidget(skapaEtikett(m_.Anhop(0), kabeltyp), 1, 0);
    QLineEdit* paraledn = skapaTextruta(m_.Paraledn, kabeltyp);
    lager::bredd(paraledn, 4);
    k->addWidget(paraledn, 1, 1, Qt::AlignLeft);
    k->setColumnStretch(1, 1);
    k->setRowStretch(2, 1);

    QGroupBox* material = skapaRam(m_.Ledn1, band);
    auto* ma = lager::kolumn(material);
    ma->addWidget(skapaKombinationsruta(m_.Material, material));
    ma->addStretch(1);

    QGroupBox* isolering = skapaRam(m_.Ledn2, band);
    auto* is = lager::kolumn(isolering);
    is->addWidget(skapaKombinationsruta(m_.Isol, isolering));
    QCheckBox* isolberor = skapaKryssruta(m_.Isolberor, isolering);
    lager::behallPlats({isolberor});
    is->addWidget(isolberor);
    is->addStretch(1);

    rad->addWidget(kabeltyp);
    rad->addWidget(material);
    rad->addWidget(isolering);
    rad->addSpacing(8);
    rad->addWidget(skapaResultatrader(band), 1);
    return band;
}

QWidget* NyOverlastFonster::skapaResultatrader(QWidget* forelder)
{
    QWidget* rader = behallare(forelder, "Resultatrader");
    auto* g = lager::rutnat(rader);
    g->setContentsMargins(0, lager::Tatt, 0, 0);
    const std::pair<Grupp<Etikett>*, Textruta*> linjer[] = {
        {&m_.Label1, &m_.Forlsatt}, {&m_.Label2, &m_.RedtionFaktor}, {&m_.Label3, &m_.Stromv}};
    int r = 0;
    for (const auto& [etiketter, ruta] : linjer) {
        g->addWidget(skapaSidetiketter(*etiketter, rader), r, 0);
        QLineEdit* edit = skapaTextruta(*ruta, rader);
        lager::bredd(edit, 10);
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
        auto* l = lager::kolumn(sida);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(skapaEtikett(etiketter(p), sida));
        sidor->addWidget(sida);
    }
    flikbindning_->foljsAv(sidor);
    return sidor;
}

void NyOverlastFonster::centrera()
{
    adjustSize();
    const QRect skarm = screen()->availableGeometry();
    move(skarm.left() + skarm.width() / 2 - width() / 2, skarm.top() + skarm.height() / 2 - height() / 2);
}

QWidget* NyOverlastFonster::widget(const Kontroll& kontroll) const
{
    const QString namn = qtext(kontroll.objektnamn());
    if (objectName() == namn) return const_cast<NyOverlastFonster*>(this);
    return findChild<QWidget*>(namn);
}

}  // namespace dim
