/*
 * Each command changes the list through Listmodell and then tells Markering which row to select.
 * The constructors only record the edit: QUndoStack runs redo() when a command is pushed, and that
 * first redo() carries it out. Rows are held by index, which stays right because the stack undoes
 * and redoes in strict order, so a command finds the list as it left it.
 */
#include "document/qt/Radkommandon.h"

#include "document/qt/Listmodell.h"

#include <algorithm>

namespace dim {
namespace {

// Rows count from 0 in the code but from 1 in the text: index 2 gives "rad 3".
QString radnamn(const QString& handling, int rad) { return handling + QStringLiteral(" rad %1").arg(rad + 1); }

// The row left in the place of one removed: the one after it, or the new last.
int kvar(const Listmodell& m, int plats) { return std::min(plats, m.projekt().antal() - 1); }

}  // namespace

Radinfogning::Radinfogning(Listmodell& m, Markering& v, int plats, Projektrad rad, bool ladda)
    : QUndoCommand(radnamn(QStringLiteral("Lägg till"), plats)), m_(m), v_(v), plats_(plats), rad_(std::move(rad)),
      ladda_(ladda)
{
}

void Radinfogning::redo()
{
    m_.laggTill(plats_, rad_);
    if (ladda_)
        v_.valj(plats_);
    else
        v_.folj(plats_);
    // By a later redo the window has moved on to another row, so from then on the row is loaded.
    ladda_ = true;
}

void Radinfogning::undo()
{
    rad_ = m_.taBort(plats_);
    // With three rows, removing index 2 selects min(2, 1) = 1; removing the only row gives -1.
    v_.valj(kvar(m_, plats_));
}

Radborttagning::Radborttagning(Listmodell& m, Markering& v, int rad)
    : QUndoCommand(radnamn(QStringLiteral("Ta bort"), rad)), m_(m), v_(v), plats_(rad)
{
}

void Radborttagning::redo()
{
    rad_ = m_.taBort(plats_);
    v_.valj(kvar(m_, plats_));
}

void Radborttagning::undo()
{
    m_.laggTill(plats_, rad_);
    v_.valj(plats_);
}

Radflyttning::Radflyttning(Listmodell& m, Markering& v, int rad, int steg)
    : QUndoCommand(radnamn(steg < 0 ? QStringLiteral("Flytta upp") : QStringLiteral("Flytta ner"), rad)), m_(m), v_(v),
      rad_(rad), steg_(steg)
{
}

void Radflyttning::redo()
{
    m_.flytta(rad_, steg_);
    v_.folj(rad_ + steg_);
}

void Radflyttning::undo()
{
    // The row now stands at rad_ + steg_: moved from 3 by -1 it is at 2, and +1 takes it back to
    // 3.
    m_.flytta(rad_ + steg_, -steg_);
    v_.folj(rad_);
}

// The old text is read here, so rad must be a valid row and the list not yet changed.
Namnbyte::Namnbyte(Listmodell& m, Markering& v, int rad, std::string text, bool anteckning)
    : QUndoCommand(radnamn(anteckning ? QStringLiteral("Anteckning på") : QStringLiteral("Byt namn på"), rad)), m_(m),
      v_(v), rad_(rad), anteckning_(anteckning),
      fore_(anteckning ? m.projekt().rad(rad).Anteckning : m.projekt().rad(rad).Beteckning), efter_(std::move(text))
{
}

void Namnbyte::satt(const std::string& text)
{
    if (anteckning_)
        m_.setAnteckning(rad_, text);
    else
        m_.setBeteckning(rad_, text);
    v_.folj(rad_);
}

void Namnbyte::redo() { satt(efter_); }

void Namnbyte::undo() { satt(fore_); }

Cellbyte::Cellbyte(Listmodell& m, Markering& v, int rad, Projektrad efter, const QString& handling)
    : QUndoCommand(radnamn(handling, rad)), m_(m), v_(v), rad_(rad), fore_(m.projekt().rad(rad)),
      efter_(std::move(efter))
{
}

// The main window loads the row again: its inputs may read otherwise below another feeder.
void Cellbyte::redo()
{
    m_.ersatt(rad_, efter_);
    v_.valj(rad_);
}

void Cellbyte::undo()
{
    m_.ersatt(rad_, fore_);
    v_.valj(rad_);
}

Radredigering::Radredigering(Listmodell& m, Markering& v, Radandring andring, int skrivpass)
    : QUndoCommand(radnamn(QStringLiteral("Ändra"), andring.rad)), m_(m), v_(v), a_(std::move(andring)),
      skrivpass_(skrivpass)
{
}

void Radredigering::redo()
{
    // The first time the window already shows the edit; loading it again would move the
    // cursor of the box being typed in.
    if (a_.ny)
        m_.laggTill(a_.rad, a_.efter);
    else
        m_.ersatt(a_.rad, a_.efter);
    if (gjord_)
        v_.valj(a_.rad);
    else
        v_.folj(a_.rad);
    gjord_ = true;
}

void Radredigering::undo()
{
    if (a_.ny) {
        m_.taBort(a_.rad);
        v_.valj(kvar(m_, a_.rad));
    } else {
        m_.ersatt(a_.rad, a_.fore);
        v_.valj(a_.rad);
    }
}

// The stack has already run annan's redo(), so only the record changes here, not the list.
bool Radredigering::mergeWith(const QUndoCommand* annan)
{
    const auto* b = static_cast<const Radredigering*>(annan);
    // A new row starts its own command, but later keys in the same box may join it, and one undo
    // then removes the row.
    if (b->a_.ny || b->a_.rad != a_.rad || b->a_.falt != a_.falt || b->skrivpass_ != skrivpass_) return false;
    // fore is kept, so one undo goes back past all the joined keys.
    a_.efter = b->a_.efter;
    // Typed and erased back to where it began: no edit at all.
    if (!a_.ny && a_.efter == a_.fore) setObsolete(true);
    return true;
}

}  // namespace dim
