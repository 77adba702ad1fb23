#pragma once
// The open list as the program's document: the "Arkiv" and "Redigera" menus on the main
// window, the questions before unsaved changes are lost, the recent files, the list window
// and the printout of the whole list. Every edit of the list is a command on one undo
// stack, and the list counts as changed while the stack is away from where it was opened
// or saved.
//
//   Arkiv command -> dialog (file, print, question) -> Kabelprojekt -> list window, titles
//   edit (window, list window) -> command -> Listmodell -> Kabelprojekt, views

#include "document/Fonsterkoppling.h"
#include "document/Kabelprojekt.h"
#include "document/qt/Filstampel.h"
#include "document/qt/Radkommandon.h"
#include "window/Modellfonster.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

class QAction;
class QFileSystemWatcher;
class QMainWindow;
class QMenu;
class QTimer;

namespace dim {

class Kabellistafonster;
class Listmodell;
class NyOverlast;

class Projektstyrning : public QObject, private Markering {
    Q_OBJECT

public:
    // huvudfonster: the main window over f; the menu goes on its menu bar, and closing it
    // asks first while the list has unsaved changes.
    Projektstyrning(NyOverlast& f, QMainWindow* huvudfonster);
    ~Projektstyrning() override;

    // The commands of the menu.
    void Ny();
    void Oppna();
    bool Spara();
    bool SparaSom();
    void SkrivUtAlla();
    void SparaAllaPdf();
    void VisaLista();
    void Angra();
    void GorOm();

    // Opens this file in place of the list, after asking about unsaved changes; a file that
    // cannot be read is told, and the list stays as it was.
    bool oppnaFil(const QString& sokvag);
    // Saves to this file, without a dialog; a failure is told.
    bool sparaTill(const QString& sokvag);
    // Asks "Spara", "Spara inte" or "Avbryt" while there are unsaved changes; true when
    // the list may go.
    bool fragaOmSpara();
    // Looks whether another program has changed the open file since it was opened or last
    // saved: reloads it at once when the list has no unsaved change, and asks otherwise. Runs
    // by itself while the window is idle, soon after the file changes.
    void kontrolleraFilen();

    const Kabelprojekt& projekt() const { return projekt_; }
    // Changed since it was opened, saved or made.
    bool andrad() const { return !historik_.isClean(); }
    QUndoStack& historik() { return historik_; }
    Listmodell& modell() const { return *modell_; }
    const Fonsterkoppling& koppling() const { return koppling_; }
    const QString& sokvag() const { return sokvag_; }
    // Built when first asked for.
    Kabellistafonster* listfonster();
    bool listfonsterByggt() const { return lista_ != nullptr; }
    QMenu* arkiv() const { return arkiv_; }
    QMenu* redigera() const { return redigera_; }
    // At most eight, the last opened or saved first.
    static QStringList Senaste();

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    void valj(int rad) override;
    void folj(int rad) override;
    void taEmot(Radandring andring);
    void nyLista(Kabelprojekt projekt);
    void skapaMeny();
    void byggLista();
    // A name still being typed in the list, or an edit of the main window not yet taken,
    // becomes a command.
    void avslutaRedigering();
    QAction* kommando(QMenu* meny, const char* text, const char* namn, const QKeySequence& tangent);
    bool lasIn(const QString& sokvag, bool visa = true);
    // Before a save over the open file: true when it is still the file that was opened or
    // last saved, or the user chose to write over the other program's change.
    bool fragaOmAnnanSkrivare(bool& sparaSom);
    void bevaka(const QString& sokvag);
    void placeraLista();
    void minnsListplats();
    void visaSenaste();
    void minnsFil(const QString& sokvag);
    void uppdateraTitlar();
    void visaFel(const QString& rubrik, const QString& text);

    NyOverlast& f_;
    QMainWindow* huvud_;
    Kabelprojekt projekt_;
    Modellfonster radfonster_;
    Fonsterkoppling koppling_;
    QUndoStack historik_;
    Listmodell* modell_ = nullptr;
    QString sokvag_;
    Kabellistafonster* lista_ = nullptr;
    QMenu* arkiv_ = nullptr;
    QMenu* redigera_ = nullptr;
    // Counts the focus changes, so that the keys typed into one box are one edit.
    int skrivpass_ = 0;
    // The open file as it was read or last written, and the version the user chose not to
    // read in.
    Filstampel stampel_;
    Filstampel avbojd_;
    QFileSystemWatcher* vakt_ = nullptr;
    QTimer* vanta_ = nullptr;
    bool fragar_ = false;
    bool avslutas_ = false;
    QMenu* senaste_ = nullptr;
    bool listaPlacerad_ = false;
};

}  // namespace dim
