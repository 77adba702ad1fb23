/*
 * Shows the program's name, version and calculation basis in a message box that does not stop the
 * caller. The text is built first, then the box is set up and opened, and from then on it owns its
 * own lifetime.
 */
#include "window/qt/OmProgrammet.h"

#include "common/Programversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QString>

namespace dim {

QString Om_Programmet_Text()
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name would stay
    // as text.
    return QString::fromUtf8("<p><b>%1</b><br>Version %2</p>"
                             "<p>Dimensionerar en lågspänningskabel för överlastvillkoret enligt "
                             "SS&nbsp;424&nbsp;14&nbsp;24 och SS&nbsp;436&nbsp;40&nbsp;00. Korrektionsfaktorerna för "
                             "temperatur, anhopning och mark följer IEC&nbsp;60364-5-52:2009, bilaga&nbsp;B, som "
                             "SS&nbsp;436&nbsp;40&nbsp;00 bygger på.</p>"
                             "<p>Utlösnings-, kortslutnings- och spänningsfallsvillkoren kontrolleras i fönstret "
                             "Övriga villkor (knappen Villkor) när kabelns längd anges.</p>")
        .arg(QString::fromUtf8(Programnamn), QString::fromUtf8(Programversion));
}

QMessageBox* Visa_Om_Programmet(QWidget* fonster)
{
    auto* box = new QMessageBox(fonster);
    box->setObjectName(QStringLiteral("OmProgrammet"));
    // Closing deletes the box, so the returned pointer holds only until then.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Om programmet"));
    box->setTextFormat(Qt::RichText);
    box->setText(Om_Programmet_Text());
    box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box->setStandardButtons(QMessageBox::Close);
    // button() returns null until setStandardButtons has created the button, so this order
    // matters.
    box->button(QMessageBox::Close)->setText(QString::fromUtf8("&Stäng"));
    // On the main window's screen, wherever the display's screens stand.
    if (fonster) box->setScreen(fonster->screen());
    // open() returns at once, where exec() would wait for the user.
    box->open();
    return box;
}

}  // namespace dim
