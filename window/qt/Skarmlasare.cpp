#include "window/qt/Skarmlasare.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace dim {
namespace {

constexpr const char* Grupp = "skarmlasargrupp";
constexpr const char* Fonstret = "NyOverlast";

// A list of this window: its name is its label, its value and its text the item on show.
class Lista_Tillganglig : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Lista_Tillganglig(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    // The item on show as read-only text, which is how a screen reader reads a list's choice.
    QString text(int start, int slut) const override { return post().mid(start, slut - start); }
    int characterCount() const override { return static_cast<int>(post().size()); }
    void selection(int, int* start, int* slut) const override { *start = *slut = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* slut) const override
    {
        *start = 0;
        *slut = characterCount();
        return {};
    }

    QString post() const { return static_cast<QComboBox*>(widget())->currentText(); }

    QString text(QAccessible::Text t) const override
    {
        auto* lista = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Value) return lista->currentText();
        if (t == QAccessible::Name && !lista->accessibleName().isEmpty()) return lista->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& handling) override
    {
        if (handling == showMenuAction()) static_cast<QComboBox*>(widget())->showPopup();
    }
};

// The lists of the main window, and no other: the dialogs' lists keep Qt's own reading. An
// interface is made the first time anything asks, which with a screen reader running is
// while the window is being built, so the list is known by the window it stands in.
QAccessibleInterface* listfabrik(const QString& klass, QObject* objekt)
{
    auto* lista = qobject_cast<QComboBox*>(objekt);
    if (klass == QLatin1String("QComboBox") && lista && lista->window()->objectName() == QLatin1String(Fonstret))
        return new Lista_Tillganglig(lista);
    return nullptr;
}

QString utanAtkomsttecken(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The controls that share a caption, each with the group that tells it apart.
struct Grupperad {
    const char* namn;
    const char* grupp;
};
constexpr Grupperad Grupperade[] = {
    {"DirLuft_1", "direkt utan rör"},
    {"DirLuft_2", "direkt utan rör"},
    {"DirLuft_4", "direkt utan rör"},
    {"DirLuft_11", "direkt utan rör"},
    {"RorLuft_1", "i rör"},
    {"RorLuft_2", "i rör"},
    {"RorLuft_3", "i rör"},
    {"RorLuft_7", "i rör"},
    {"Rannavst_0", "rännor"},
    {"Rannavst_1", "rännor"},
    {"Stegavst_0", "stegar"},
    {"Stegavst_1", "stegar"},
    {"MarkAvst_0", "kablar i mark"},
    {"RorAvst_0", "rör i mark"},
    {"Luftkab", "i luft"},
    {"Markkab", "i mark"},
};

// The frames that group options without a title of their own.
struct Ram {
    const char* namn;
    const char* text;
};
constexpr Ram Ramar[] = {{"Perforer", "Avstånd mellan rännor"}, {"Stege", "Avstånd mellan stegar"}};

}  // namespace

void Namnge_Efter_Etikett(QWidget* ruta, const QString& etikett)
{
    QString namn = utanAtkomsttecken(etikett).trimmed();
    const QString grupp = ruta->property(Grupp).toString();
    if (!grupp.isEmpty()) namn += QStringLiteral(", ") + grupp;
    if (ruta->accessibleName() != namn) ruta->setAccessibleName(namn);
}

void Installera_Skarmlasarstod()
{
    static const bool installerad = [] {
        QAccessible::installFactory(listfabrik);
        return true;
    }();
    (void)installerad;
}

void Namnge_For_Skarmlasare(QWidget* fonster)
{
    for (const auto& [namn, grupp] : Grupperade)
        if (QWidget* w = fonster->findChild<QWidget*>(QString::fromLatin1(namn))) {
            w->setProperty(Grupp, QString::fromUtf8(grupp));
            if (auto* knapp = qobject_cast<QAbstractButton*>(w)) Namnge_Efter_Etikett(knapp, knapp->text());
        }
    for (const auto& [namn, text] : Ramar)
        if (QWidget* w = fonster->findChild<QWidget*>(QString::fromLatin1(namn)))
            w->setAccessibleName(QString::fromUtf8(text));

    for (QLabel* etikett : fonster->findChildren<QLabel*>())
        if (etikett->buddy()) Namnge_Efter_Etikett(etikett->buddy(), etikett->text());
    // The lists without a label of their own take their frame's title.
    for (QComboBox* lista : fonster->findChildren<QComboBox*>())
        if (lista->accessibleName().isEmpty())
            if (auto* ram = qobject_cast<QGroupBox*>(lista->parentWidget()); ram && !ram->title().isEmpty())
                Namnge_Efter_Etikett(lista, ram->title());
}

}  // namespace dim
