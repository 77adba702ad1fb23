#include "app/Program.h"

#include "app/Programikon.h"

#include "window/qt/Decimaltecken.h"
#include "window/qt/Fordrojdaikoner.h"
#include "window/qt/QtOversattning.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QStyle>

#include <clocale>

namespace dim {

void Stall_In_Regionala_Installningar(QApplication& app)
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::system());
    laddaQtsOversattning(app);
}

Program::Program() : modell_(hjalp_, slut_, decimaltecken(QLocale())) {}

// The review and conditions windows go before the main window they belong to, and the main
// window before the model it shows.
Program::~Program() = default;

void Program::starta()
{
    // Every window of the program, the review and the dialogs too.
    QApplication::setWindowIcon(Programikon());
    QApplication::setStyle(new Fordrojdaikoner(QApplication::style()->name()));
    // The windows' texts are Latin and need no shaping: laid out glyph by glyph from the
    // font's character map, without the shaper, start-up measures its texts in about half
    // the work, though pairs the font would kern stand a little apart. The application's
    // font, not the main window's, so that every widget and style shares one font engine;
    // the printed pages and the review set their own strategy and keep their kerning.
    QFont utanFormning = QApplication::font();
    utanFormning.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(utanFormning);
    modell_.Form_Load();
    fonster_ = std::make_unique<NyOverlastFonster>(modell_);
    granskning_ = std::make_unique<Utskriftshallare>(modell_, fonster_.get());
    modell_.anslut(*granskning_);
    villkor_ = std::make_unique<Villkorshallare>(modell_, fonster_.get());
    modell_.anslut(*villkor_);
    projekt_ = new Projektstyrning(modell_, fonster_.get());
    fonster_->centrera();
    fonster_->show();
}

void Program::starta(const QString& lista)
{
    starta();
    projekt_->oppnaFil(lista);
}

}  // namespace dim
