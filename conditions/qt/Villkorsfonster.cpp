#include "conditions/qt/Villkorsfonster.h"

#include "records/Listindex.h"
#include "conditions/Ik1franmatare.h"
#include "conditions/Villkorsredovisning.h"
#include "conditions/qt/Takrullyta.h"
#include "conditions/qt/Villkorsplacering.h"
#include "window/NyOverlast.h"
#include "window/qt/Kontrollfabrik.h"
#include "window/qt/Placering.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <utility>
#include <vector>

namespace dim {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString sammanfogad(const std::vector<std::string>& rader)
{
    QStringList ut;
    for (const std::string& r : rader) ut << q(r);
    return ut.join(QLatin1Char('\n'));
}

// The winning box's red of the main window, and a green as clear.
const QColor Rod(255, 0, 0);
const QColor Gron(0, 128, 0);

void farga(QLabel* etikett, const QColor& farg)
{
    QPalette p = etikett->palette();
    p.setColor(QPalette::WindowText, farg);
    etikett->setPalette(p);
}

// The frame the window manager draws, once it has told; before, a title bar and a thin
// border as common desktops draw them at 96 dpi.
QMargins ramkant(const QWidget* w)
{
    const QRect inre = w->geometry(), yttre = w->frameGeometry();
    const QMargins verklig(inre.left() - yttre.left(), inre.top() - yttre.top(), yttre.right() - inre.right(),
                           yttre.bottom() - inre.bottom());
    return verklig.isNull() ? QMargins(1, 32, 1, 1) : verklig;
}

// The Ik1 box's placeholder on a row that is not fed: the conditions that need it are not checked.
constexpr const char* Ik1_Forval = "ingen kontroll";

// How many lines beyond its first a result label may come to hold.
constexpr const char* Reserverade_Rader = "reserveradeRader";

struct Inmatning {
    Kontroll* kontroll;
    const char* etikett;
    const char* enhet;
    const char* forval;  // placeholder of an empty box
};

}  // namespace

Villkorsfonster::Villkorsfonster(NyOverlast& f, QWidget* agare) : QWidget(agare, Qt::Window), f_(f)
{
    setObjectName(QStringLiteral("Villkorsfonster"));
    setWindowTitle(QStringLiteral("Övriga villkor"));
    // The inputs and the results scroll on a screen too low for them; the close button
    // stands below, outside, so that it stays in view however they scroll.
    auto* kolumn = placering::kolumn(this, 8);
    auto* innehall = new QWidget(this);
    auto* inre = placering::kolumn(innehall, 8);
    inre->setContentsMargins(0, 0, 0, 0);
    inre->addWidget(skapaIndata());
    inre->addWidget(skapaResultat(), 1);
    rulle_ = new Takrullyta(innehall, this);
    rulle_->setObjectName(QStringLiteral("VillkorRullyta"));
    kolumn->addWidget(rulle_, 1);
    stang_ = new QPushButton(QStringLiteral("&Stäng"), this);
    stang_->setObjectName(QStringLiteral("Stang"));
    stang_->setToolTip(QStringLiteral("Stäng fönstret; värdena finns kvar"));
    stang_->setAutoDefault(false);
    connect(stang_, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    // The help at its page on the conditions.
    auto* hjalp = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(hjalp, &QShortcut::activated, this, [this] { f_.Visa_Hjalp(Hjalpsida::Villkor); });
    auto* knapprad = placering::rad();
    knapprad->addStretch(1);
    knapprad->addWidget(stang_);
    kolumn->addLayout(knapprad);
    knapprad_ = knapprad;
    ik1Tips_ = f_.Ik1.tooltip();
    uppdatera();
}

// The model outlives the window: the box's tip as the model gave it.
Villkorsfonster::~Villkorsfonster() { f_.Ik1.setTooltip(ik1Tips_); }

QWidget* Villkorsfonster::skapaIndata()
{
    auto* ram = new QGroupBox(QStringLiteral("Indata"), this);
    ram->setObjectName(QStringLiteral("VillkorIndata"));
    auto* g = placering::rutnat(ram);
    const Inmatning inmatningar[] = {
        {&f_.Langd, "&Längd", "m", "ingen kontroll"},
        {&f_.Nat, "&Nät", "", ""},
        {&f_.Krets, "K&rets", "", ""},
        {&f_.Vald, "&Valt skydd", "A", "skyddets värde"},
        {&f_.Belastning, "&Belastningsström Ib", "A", "skyddets värde"},
        {&f_.Cosfi, "&cos φ", "", "0,8"},
        {&f_.Ik1, "&Ik1 min vid kabelns början", "A", Ik1_Forval},
        {&f_.Tid, "&Utlösningstid", "", ""},
        {&f_.Karakteristik, "&Karakteristik", "", ""},
        {&f_.Momentan, "&Momentan utlösning Ii", "A", "10 × Ir"},
        {&f_.I2t, "I²&t", "A²s", "används inte"},
        {&f_.MaxFall, "Max s&pänningsfall", "%", "4"},
    };
    QWidget* foregaende = nullptr;
    int rad = 0;
    for (const Inmatning& in : inmatningar) {
        QWidget* ruta = nullptr;
        if (auto* text = dynamic_cast<Textruta*>(in.kontroll)) {
            QLineEdit* edit = skapaTextruta(*text, ram);
            edit->setPlaceholderText(QString::fromUtf8(in.forval));
            // On a fed row the Ik1 box names the figure and the feeder it comes from.
            placering::bredd(edit, text == &f_.Ik1 ? 22 : 12);
            ruta = edit;
            if (text == &f_.Momentan) momentan_ = edit;
            if (text == &f_.Vald) vald_ = edit;
            if (text == &f_.Ik1) ik1_ = edit;
        } else {
            QComboBox* lista = skapaKombinationsruta(*static_cast<Kombinationsruta*>(in.kontroll), ram);
            ruta = lista;
            if (in.kontroll == &f_.Karakteristik) karakteristik_ = lista;
        }
        auto* etikett = new QLabel(QString::fromUtf8(in.etikett), ram);
        etikett->setBuddy(ruta);
        const QString enhet = QString::fromUtf8(in.enhet);
        QString namn = etikett->text().remove(QLatin1Char('&'));
        ruta->setAccessibleName(enhet.isEmpty() ? namn : namn + QStringLiteral(", ") + enhet);
        // Two columns of inputs, so that the results keep the height a laptop's screen has.
        const int halva = static_cast<int>((std::size(inmatningar) + 1) / 2);
        const int r = rad % halva, k = rad / halva * 4;
        g->addWidget(etikett, r, k);
        g->addWidget(ruta, r, k + 1, Qt::AlignLeft);
        if (!enhet.isEmpty()) g->addWidget(new QLabel(enhet, ram), r, k + 2);
        if (foregaende) setTabOrder(foregaende, ruta);
        foregaende = ruta;
        ++rad;
    }
    g->setColumnMinimumWidth(3, QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000")));
    g->setColumnStretch(7, 1);
    return ram;
}

QWidget* Villkorsfonster::skapaResultat()
{
    auto* ram = new QGroupBox(QStringLiteral("Villkor för kabeln"), this);
    ram->setObjectName(QStringLiteral("VillkorResultat"));
    auto* kolumn = placering::kolumn(ram, 2);
    meddelande_ = new QLabel(ram);
    meddelande_->setObjectName(QStringLiteral("Meddelande"));
    meddelande_->setWordWrap(true);
    kolumn->addWidget(meddelande_);

    resultat_ = new QWidget(ram);
    auto* g = placering::rutnat(resultat_);
    anvant_ = new QLabel(resultat_);
    anvant_->setObjectName(QStringLiteral("Anvant"));
    anvant_->setWordWrap(true);
    anvant_->setAccessibleName(QStringLiteral("Använda värden"));
    // One line per input group, and one more for what the case may add.
    anvant_->setProperty(Reserverade_Rader, 3);
    g->addWidget(anvant_, 0, 0, 1, 2);
    const char* const objekt[] = {"Overlastvillkor", "Utlosningsvillkor", "Kortslutningsvillkor",
                                  "Spanningsfallsvillkor"};
    static_assert(std::size(objekt) == Antal_Villkor);
    for (int i = 0; i < Antal_Villkor; ++i) {
        namn_[i] = new QLabel(resultat_);
        placering::fet(namn_[i]);
        utslag_[i] = new QLabel(resultat_);
        utslag_[i]->setObjectName(QString::fromUtf8(objekt[i]));
        utslag_[i]->setWordWrap(true);
        placering::fet(utslag_[i]);
        siffror_[i] = new QLabel(resultat_);
        siffror_[i]->setObjectName(QString::fromUtf8(objekt[i]) + QStringLiteral("Siffror"));
        siffror_[i]->setWordWrap(true);
        siffror_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The faults' lines: Z0 and z, one or two faults and the smallest current, and for the
        // energy the k line, one or two faults, the longest of them wrapped once, and a
        // breaker's let-through at Ik3 max.
        siffror_[i]->setProperty(Reserverade_Rader, i == 1 ? 6 : i == 2 ? 5 : 0);
        g->addWidget(namn_[i], 1 + 2 * i, 0, Qt::AlignTop);
        g->addWidget(utslag_[i], 1 + 2 * i, 1);
        g->addWidget(siffror_[i], 2 + 2 * i, 1);
    }
    auto* langd = new QLabel(QStringLiteral("Största längd"), resultat_);
    placering::fet(langd);
    storstaLangd_ = new QLabel(resultat_);
    storstaLangd_->setObjectName(QStringLiteral("StorstaLangd"));
    storstaLangd_->setAccessibleName(QStringLiteral("Största längd"));
    storstaLangd_->setToolTip(
        QStringLiteral("Den största hela längden där utlösnings- och spänningsfallsvillkoren uppfylls"));
    g->addWidget(langd, 1 + 2 * Antal_Villkor, 0);
    g->addWidget(storstaLangd_, 1 + 2 * Antal_Villkor, 1);
    auto* antagande = new QLabel(QString::fromUtf8(Villkorsantagande), resultat_);
    antagande->setObjectName(QStringLiteral("Antagande"));
    antagande->setWordWrap(true);
    g->addWidget(antagande, 2 + 2 * Antal_Villkor, 0, 1, 2);
    g->setColumnStretch(1, 1);
    // Room for the longest figures without the window growing as they change.
    resultat_->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(100, QLatin1Char('0'))));
    kolumn->addWidget(resultat_);
    natet_ = new QWidget(ram);
    natet_->setObjectName(QStringLiteral("Natet"));
    auto* n = placering::rutnat(natet_);
    n->setColumnStretch(1, 1);
    natet_->hide();
    kolumn->addWidget(natet_);
    kolumn->addStretch(1);
    return ram;
}

void Villkorsfonster::uppdatera()
{
    const bool dvarg = f_.InmatnBox.valtIndex() == Skyddstyp::Dvargbrytare;
    const bool brytare =
        f_.InmatnBox.valtIndex() == Skyddstyp::MCCB || f_.InmatnBox.valtIndex() == Skyddstyp::Effektbrytare;
    karakteristik_->setEnabled(dvarg);
    momentan_->setEnabled(brytare);
    // On the area page the typed setting is the device.
    vald_->setEnabled(f_.SSTab1.flik() == 0);

    const Villkorsredovisning r = Redovisa_Villkor(f_.Las_Utfall(), f_.decimaltecken());
    visaNatet(r.natet);
    visaIk1(r.natet);
    const bool visa = r.langd && r.ej_kontrollerat.empty();
    resultat_->setVisible(visa);
    meddelande_->setVisible(!visa);
    if (!r.langd)
        meddelande_->setText(QStringLiteral("Ange kabelns längd för att kontrollera villkoren."));
    else if (!visa)
        meddelande_->setText(QStringLiteral("Kontrolleras inte: ") + sammanfogad(r.ej_kontrollerat));
    if (!visa) return;

    anvant_->setText(sammanfogad(r.indata));
    for (std::size_t i = 0; i < namn_.size() && i < r.villkor.size(); ++i) {
        const Villkorsutfall& u = r.villkor[i];
        namn_[i]->setText(q(u.namn));
        utslag_[i]->setText(q(u.utslag()));
        utslag_[i]->setAccessibleName(q(u.namn));
        siffror_[i]->setText(q(u.siffror));
        siffror_[i]->setVisible(!u.siffror.empty());
        using B = Villkorsutfall::Bedomning;
        farga(utslag_[i], u.bedomning == B::Uppfyllt      ? Gron
                          : u.bedomning == B::Ej_Uppfyllt ? Rod
                                                          : palette().color(QPalette::WindowText));
    }
    storstaLangd_->setText(q(r.storsta_langd));
}

// On a fed row the box takes no value: it shows what the conditions start from instead.
void Villkorsfonster::visaIk1(const Natuppgifter& n)
{
    const std::optional<Rutforval> matad = Ik1_Fran_Matare(n, f_.Las_Kabelfall().MatasFran);
    const QString forval = q(matad ? matad->forval : Ik1_Forval);
    if (ik1_->placeholderText() != forval) ik1_->setPlaceholderText(forval);
    f_.Ik1.setTooltip(matad ? matad->tips : ik1Tips_);
}

// The lines across both columns, each verdict as the conditions' own: its name, its verdict
// in their colours, and its figures below it.
void Villkorsfonster::visaNatet(const Natuppgifter& n)
{
    // Every key typed updates the window; the tree's lines seldom change with it.
    if (n == natetVisat_) return;
    natetVisat_ = n;
    auto* g = static_cast<QGridLayout*>(natet_->layout());
    while (QLayoutItem* post = g->takeAt(0)) {
        delete post->widget();
        delete post;
    }
    natet_->setVisible(!n.tomma());
    int rad = 0;
    const auto text = [&](const std::string& t, const char* objekt) {
        auto* l = new QLabel(q(t), natet_);
        l->setObjectName(QString::fromUtf8(objekt));
        l->setWordWrap(true);
        g->addWidget(l, rad++, 0, 1, 2);
    };
    for (const std::string& t : n.rader) text(t, "NatRad");
    for (const Natvillkorsrad& v : n.villkor) {
        auto* namn = new QLabel(q(v.namn), natet_);
        placering::fet(namn);
        auto* utslag = new QLabel(q(v.utslag), natet_);
        utslag->setObjectName(QStringLiteral("NatUtslag"));
        utslag->setAccessibleName(q(v.namn));
        utslag->setWordWrap(true);
        placering::fet(utslag);
        using B = Natvillkorsrad::Bedomning;
        farga(utslag, v.bedomning == B::Uppfyllt      ? Gron
                      : v.bedomning == B::Ej_Uppfyllt ? Rod
                                                      : palette().color(QPalette::WindowText));
        g->addWidget(namn, rad, 0, Qt::AlignTop);
        g->addWidget(utslag, rad++, 1);
        if (v.siffror.empty()) continue;
        auto* siffror = new QLabel(q(v.siffror), natet_);
        siffror->setObjectName(QStringLiteral("NatSiffror"));
        siffror->setWordWrap(true);
        siffror->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(siffror, rad++, 1);
    }
    for (const std::string& t : n.anmarkningar) text(t, "NatAnmarkning");
}

// Every line of the results holds text, and the message stands beside them: the window's
// longest content, whatever the case comes to show.
QSize Villkorsfonster::langstaInnehall()
{
    std::vector<std::pair<QLabel*, QString>> texter;
    std::vector<QWidget*> dolda;
    for (QLabel* l : resultat_->findChildren<QLabel*>()) {
        texter.emplace_back(l, l->text());
        if (l->text().isEmpty())
            l->setText(
                QStringList(l->property(Reserverade_Rader).toInt() + 1, QStringLiteral("0")).join(QLatin1Char('\n')));
        if (l->isHidden()) dolda.push_back(l);
        l->show();
    }
    for (QWidget* w : {resultat_, static_cast<QWidget*>(meddelande_)})
        if (w->isHidden()) dolda.push_back(w);
    resultat_->show();
    meddelande_->show();
    // Layouts that are not on show keep what they measured before the texts came, and
    // the scroll area reads its content's measure at once: all of it measured afresh.
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    const QSize storlek = sizeHint();
    for (auto& [etikett, text] : texter) etikett->setText(text);
    for (QWidget* w : dolda) w->hide();
    return storlek;
}

void Villkorsfonster::placera()
{
    const QWidget* agare = parentWidget();
    QScreen* skarm = agare ? agare->screen() : screen();
    if (!skarm) return;
    // On a display of several screens the window opens on its owner's.
    setScreen(skarm);
    ensurePolished();
    // The content asks for no more than the screen's free area leaves it beside the frame,
    // the margins and the close button.
    const QSize fri = skarm->availableGeometry().size().shrunkBy(ramkant(this));
    const QMargins kant = layout()->contentsMargins();
    const int knapprad = knapprad_->sizeHint().height();
    rulle_->setTak(QSize(fri.width() - kant.left() - kant.right(),
                         fri.height() - kant.top() - kant.bottom() - layout()->spacing() - knapprad));
    resize(langstaInnehall().boundedTo(fri));
    // A minimum of its own, so that the layout never widens the window for a longer text:
    // what does not fit scrolls.
    setMinimumSize(knapprad_->sizeHint().width() + kant.left() + kant.right(),
                   knapprad + kant.top() + kant.bottom() + 4 * fontMetrics().lineSpacing());
    // The frame's size as the window manager will draw it, which is known once shown.
    const QSize ram = size().grownBy(ramkant(this));
    const std::vector<QRect> inmatningar = agare ? Inmatningsytor(agare) : std::vector<QRect>{};
    move(Minst_Skymmande_Plats(skarm->availableGeometry(), ram, inmatningar));
}

// Moved off the screen, or onto a smaller one, the window comes back within the free area
// of the screen it stands on.
void Villkorsfonster::hallInomSkarmen()
{
    QScreen* skarm = screen();
    if (!skarm) return;
    const QRect fri = skarm->availableGeometry();
    const QMargins kant = ramkant(this);
    if (fri.contains(QRect(pos(), size().grownBy(kant)))) return;
    resize(size().boundedTo(fri.size().shrunkBy(kant)));
    const QSize ram = size().grownBy(kant);
    move(std::clamp(x(), fri.left(), fri.right() + 1 - ram.width()),
         std::clamp(y(), fri.top(), fri.bottom() + 1 - ram.height()));
}

QScrollArea* Villkorsfonster::rullyta() const { return rulle_; }

void Villkorsfonster::visa()
{
    uppdatera();
    if (!placerad_) {
        placera();
        placerad_ = true;
    } else {
        hallInomSkarmen();
    }
    show();
    raise();
    activateWindow();
}

}  // namespace dim
