// The main window's bottom band: installation in air at the left, in ground at the right.
#include "window/NyOverlast.h"
#include "window/qt/Kontrollfabrik.h"
#include "window/qt/NyOverlastFonster.h"
#include "window/qt/Placering.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace dim {
namespace {

// A block of the controls that belong to the check box above it, indented under its text.
QWidget* indraget(QWidget* forelder, const char* namn, QVBoxLayout*& kolumn)
{
    // Parented at once, so forelder owns the block even before a layout places it.
    auto* block = new QWidget(forelder);
    block->setObjectName(QString::fromLatin1(namn));
    // The layout goes back through the reference, and the caller fills it. A block is no group
    // box, so it gets the style's own margins until the next line leaves only the left indent.
    kolumn = placering::kolumn(block);
    kolumn->setContentsMargins(placering::indrag(block), 0, 0, 0);
    return block;
}

// Searches at any depth under block for the object name the control gives itself, so it must run
// after that widget has been made. It returns null when nothing matches, and likaBredd
// dereferences what it is handed.
QWidget* barn(const QWidget* block, const Kontroll& k)
{
    return block->findChild<QWidget*>(QString::fromStdString(k.objektnamn()));
}

// The two options of a group side by side, and after them a count with its caption.
void alternativOchAntal(QHBoxLayout* l, QButtonGroup* knappar, QLabel* etikett, QComboBox* antal)
{
    // The group must already hold buttons with the ids 0 and 1; button() gives null for an unknown
    // id.
    l->addWidget(knappar->button(0));
    l->addWidget(knappar->button(1));
    l->addSpacing(8);
    l->addWidget(etikett);
    l->addWidget(antal);
    l->addStretch(1);
    // The buddy link sends the label's access key to the list, and Namnge_For_Skarmlasare follows
    // it to name the list.
    etikett->setBuddy(antal);
    // Each control is listed because the size policy works on the widget that is itself hidden;
    // setting it on the parent would not hold a single control's place.
    placering::behallPlats({knappar->button(0), knappar->button(1), etikett, antal});
}

}  // namespace

QWidget* NyOverlastFonster::skapaBottenband(QWidget* forelder)
{
    auto* band = new QWidget(forelder);
    band->setObjectName(QStringLiteral("Bottenband"));
    auto* rad = placering::rad(band);
    rad->setContentsMargins(0, 0, 0, 0);
    // Stretch 3 to 2: of 1000 pixels to share, the air frame gets about 600 and the ground frame
    // 400, as long as neither needs more.
    rad->addWidget(skapaLuft(band), 3);
    rad->addWidget(skapaMark(band), 2);
    return band;
}

QWidget* NyOverlastFonster::skapaLuft(QWidget* forelder)
{
    QGroupBox* luft = skapaRam(m_.Luft0, forelder);
    auto* kolumn = placering::kolumn(luft, 6);

    // This row has no owner yet; addLayout further down hands it to the column. Its widgets have
    // the frame as parent from the start.
    auto* omgivning = placering::rad();
    QLabel* omgivgrad = skapaEtikett(m_.Omgivgrad, luft);
    QComboBox* lufttemp = skapaKombinationsruta(m_.LuftTemp, luft);
    omgivgrad->setBuddy(lufttemp);
    omgivning->addWidget(omgivgrad);
    omgivning->addWidget(lufttemp);
    omgivning->addSpacing(24);
    QLabel* anhopning = skapaEtikett(m_.Anhop(1), luft);
    QLineEdit* luftkab = skapaTextruta(m_.Luftkab, luft);
    anhopning->setBuddy(luftkab);
    placering::bredd(luftkab, 4);
    omgivning->addWidget(anhopning);
    omgivning->addWidget(luftkab);
    omgivning->addStretch(1);
    kolumn->addLayout(omgivning);

    kolumn->addWidget(skapaDirektLuft(luft));
    kolumn->addWidget(skapaRorLuft(luft));
    kolumn->addStretch(1);
    return luft;
}

QWidget* NyOverlastFonster::skapaDirektLuft(QWidget* forelder)
{
    // The twelve simple boxes in two columns of six, read top to bottom, then left to right;
    // the three with controls of their own in a third column as tall as those.
    QGroupBox* direkt = skapaRam(m_.Luft1, forelder);
    auto* rad = placering::rad(direkt);

    // These layouts have no parent until addLayout takes them in the loop below, so each one must
    // reach that loop.
    QVBoxLayout* kolumner[] = {new QVBoxLayout, new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout* k : kolumner) k->setSpacing(placering::Tatt);
    // Numbers 1 to 6 go to column 0 and 7 to 12 to column 1, so number 7 stands beside number 1.
    for (int i = 1; i <= 12; ++i) kolumner[i <= 6 ? 0 : 1]->addWidget(skapaKryssruta(m_.DirLuft(i), direkt));

    QVBoxLayout* hoger = kolumner[2];
    // Qt's default tab order follows creation, so each block is made right after the check box it
    // stands under.
    hoger->addWidget(skapaKryssruta(m_.DirLuft(13), direkt));
    hoger->addWidget(skapaRanna(direkt));
    hoger->addWidget(skapaKryssruta(m_.DirLuft(14), direkt));
    hoger->addWidget(skapaStegar(direkt));
    hoger->addWidget(skapaKryssruta(m_.DirLuft(15), direkt));

    for (QVBoxLayout* k : kolumner) {
        // The stretch at the foot keeps a shorter column's boxes at the top instead of spreading
        // them out. The gap goes before the second and third columns only.
        k->addStretch(1);
        if (k != kolumner[0]) rad->addSpacing(12);
        rad->addLayout(k);
    }
    rad->addStretch(1);

    // The options of the trays and the ladders stand in one column each.
    placering::likaBredd({barn(direkt, m_.Rannlok(0)), barn(direkt, m_.Rannavst(0)), barn(direkt, m_.Stegavst(0))});
    // Widths are measured once, here, so all the blocks must be built first. With size hints of
    // 80, 95 and 70 all three get a minimum of 95, and what follows them starts at the same place.
    placering::likaBredd({barn(direkt, m_.Rannlok(1)), barn(direkt, m_.Rannavst(1)), barn(direkt, m_.Stegavst(1))});
    // Only two widgets here, as the orientation row has no count. Equal captions bring the two
    // count lists into line.
    placering::likaBredd({barn(direkt, m_.Rannant), barn(direkt, m_.Stegant)});
    return direkt;
}

QWidget* NyOverlastFonster::skapaRanna(QWidget* forelder)
{
    // Set by indraget through its reference parameter before it is used.
    QVBoxLayout* l = nullptr;
    QWidget* block = indraget(forelder, "Rannor", l);

    QButtonGroup* lage = skapaAlternativgrupp(m_.Rannlok, block);
    auto* lageRad = placering::rad();
    lageRad->addWidget(lage->button(0));
    lageRad->addWidget(lage->button(1));
    lageRad->addStretch(1);
    placering::behallPlats({lage->button(0), lage->button(1)});
    l->addLayout(lageRad);

    // Borderless, so that the spacing options form a group apart from the orientation.
    QFrame* perforer = skapaKantlosRam(m_.Perforer, block);
    auto* p = placering::rad(perforer);
    // A borderless frame is no group box, so ramkant leaves the style's margins on it. Without
    // zeroing them its options would stand further in than the orientation row above.
    p->setContentsMargins(0, 0, 0, 0);
    alternativOchAntal(p, skapaAlternativgrupp(m_.Rannavst, perforer), skapaEtikett(m_.Rannant, perforer),
                       skapaKombinationsruta(m_.Antrann, perforer));
    l->addWidget(perforer);
    return block;
}

QWidget* NyOverlastFonster::skapaStegar(QWidget* forelder)
{
    QVBoxLayout* l = nullptr;
    QWidget* block = indraget(forelder, "Stegar", l);

    QFrame* stege = skapaKantlosRam(m_.Stege, block);
    auto* s = placering::rad(stege);
    // Zeroed as in skapaRanna, so that this row lines up with the tray rows when their widths are
    // made equal.
    s->setContentsMargins(0, 0, 0, 0);
    alternativOchAntal(s, skapaAlternativgrupp(m_.Stegavst, stege), skapaEtikett(m_.Stegant, stege),
                       skapaKombinationsruta(m_.Antsteg, stege));
    l->addWidget(stege);
    return block;
}

QWidget* NyOverlastFonster::skapaRorLuft(QWidget* forelder)
{
    QGroupBox* ror = skapaRam(m_.Luft2, forelder);
    auto* rad = placering::rad(ror);
    auto* vanster = new QVBoxLayout;
    auto* hoger = new QVBoxLayout;
    for (QVBoxLayout* k : {vanster, hoger}) k->setSpacing(placering::Tatt);
    // Numbers 1 to 4 go to the left, 5 to 7 to the right.
    for (int i = 1; i <= 7; ++i) (i <= 4 ? vanster : hoger)->addWidget(skapaKryssruta(m_.RorLuft(i), ror));
    // The right column is one box short; the stretch fills that place, so its boxes stay level
    // with the first three on the left.
    hoger->addStretch(1);
    rad->addLayout(vanster);
    rad->addSpacing(16);
    rad->addLayout(hoger);
    rad->addStretch(1);
    return ror;
}

QWidget* NyOverlastFonster::skapaMark(QWidget* forelder)
{
    QGroupBox* mark = skapaRam(m_.Mark0, forelder);
    auto* kolumn = placering::kolumn(mark, 6);

    auto* forhallanden = placering::rutnat();
    // Each pair is a caption and its list, and the order here is the order of the rows from the
    // top.
    const std::pair<Etikett*, Kombinationsruta*> rader[] = {
        {&m_.Label4, &m_.MarkTemp}, {&m_.Label5, &m_.Resistiv}, {&m_.Label7, &m_.ForlDjup}};
    int r = 0;
    for (const auto& [etikett, ruta] : rader) {
        QLabel* text = skapaEtikett(*etikett, mark);
        QComboBox* lista = skapaKombinationsruta(*ruta, mark);
        text->setBuddy(lista);
        forhallanden->addWidget(text, r, 0);
        forhallanden->addWidget(lista, r, 1);
        ++r;
    }
    // Column 2 is empty and takes the spare width, which keeps the lists close to their captions.
    forhallanden->setColumnStretch(2, 1);
    kolumn->addLayout(forhallanden);

    kolumn->addSpacing(placering::Tatt);
    kolumn->addWidget(skapaMarkDirekt(mark));
    kolumn->addSpacing(placering::Tatt);
    kolumn->addWidget(skapaMarkRor(mark));
    kolumn->addStretch(1);
    return mark;
}

namespace {

// A ground choice with its grouping count beside it, and below, indented, the frame of its
// spacing options in two columns: the band stays low, and the ground frame narrow.
void markval(QWidget* block, QCheckBox* val, QLabel* etikett, QLineEdit* antal, QGroupBox* ram,
             QButtonGroup* knappar)
{
    // Row 0 spans both columns. In row 1 the frame stands in column 1, and the empty column 0
    // makes the indent through its minimum width.
    auto* g = placering::rutnat(block);
    g->setContentsMargins(0, 0, 0, 0);
    placering::bredd(antal, 4);
    etikett->setBuddy(antal);
    auto* rad = placering::rad();
    rad->addWidget(val);
    rad->addSpacing(16);
    rad->addWidget(etikett);
    // A label's text would otherwise run into its box.
    rad->addSpacing(6);
    rad->addWidget(antal);
    rad->addStretch(1);
    g->addLayout(rad, 0, 0, 1, 2);
    g->setColumnMinimumWidth(0, placering::indrag(val));
    g->addWidget(ram, 1, 1);

    auto* a = placering::rutnat(ram);
    const QList<QAbstractButton*> alla = knappar->buttons();
    // Rounded up, so the first column takes the odd one: five options give 3 per column, with
    // indexes 0 to 2 in the first and 3 and 4 in the second. An empty group gives 0, but then the
    // loop never divides by it.
    const int perKolumn = static_cast<int>((alla.size() + 1) / 2);
    for (int i = 0; i < alla.size(); ++i) a->addWidget(alla[i], i % perKolumn, i / perKolumn);
    a->setVerticalSpacing(2);
    a->setColumnStretch(2, 1);
    // The frame keeps its place as a whole, so hiding it with its options leaves the height
    // unchanged.
    placering::behallPlats({etikett, antal, ram});
}

// Leaves the block without a layout, since markval installs the grid and a widget can hold only
// one.
QWidget* markblock(QWidget* forelder, const char* namn)
{
    auto* block = new QWidget(forelder);
    block->setObjectName(QString::fromLatin1(namn));
    return block;
}

}  // namespace

QWidget* NyOverlastFonster::skapaMarkDirekt(QWidget* forelder)
{
    QWidget* block = markblock(forelder, "MarkDirekt");
    QCheckBox* val = skapaKryssruta(m_.Mark1, block);
    QLabel* etikett = skapaEtikett(m_.Anhop(2), block);
    QLineEdit* antal = skapaTextruta(m_.Markkab, block);
    QGroupBox* ram = skapaRam(m_.Mavstand, block);
    // The frame is made before the options because it is their parent; markval then only lays them
    // out in it.
    markval(block, val, etikett, antal, ram, skapaAlternativgrupp(m_.MarkAvst, ram));
    return block;
}

QWidget* NyOverlastFonster::skapaMarkRor(QWidget* forelder)
{
    QWidget* block = markblock(forelder, "MarkRor");
    QCheckBox* val = skapaKryssruta(m_.Mark2, block);
    // Anhop(1) captions the count in air, Anhop(2) the one for direct laying in ground and
    // Anhop(3) this one.
    QLabel* etikett = skapaEtikett(m_.Anhop(3), block);
    QLineEdit* antal = skapaTextruta(m_.Markror, block);
    QGroupBox* ram = skapaRam(m_.Roravstand, block);
    markval(block, val, etikett, antal, ram, skapaAlternativgrupp(m_.RorAvst, ram));
    return block;
}

}  // namespace dim
