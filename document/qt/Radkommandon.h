#pragma once
// The list's edits as undoable commands. Each holds what it needs to go both ways (the
// removed row, the row before and after an edit, whole), so that undo gives back exactly
// what was, its errors and kept cells included, and the next save writes exactly that.
// After each step the selection follows the row the step touched.

#include "document/Fonsterkoppling.h"
#include "document/Projektrad.h"

#include <QUndoCommand>

#include <string>

namespace dim {

class Listmodell;

// Where the commands put the selection: valj loads the row into the main window, folj
// keeps the window as it is (the row it shows has only moved).
class Markering {
public:
    virtual ~Markering() = default;
    virtual void valj(int rad) = 0;
    virtual void folj(int rad) = 0;
};

class Radinfogning : public QUndoCommand {
public:
    // ladda: loads the new row when first done (a row typed into the window is already there).
    Radinfogning(Listmodell& m, Markering& v, int plats, Projektrad rad, bool ladda = true);
    void redo() override;
    void undo() override;

private:
    Listmodell& m_;
    Markering& v_;
    int plats_;
    Projektrad rad_;
    bool ladda_;
};

class Radborttagning : public QUndoCommand {
public:
    Radborttagning(Listmodell& m, Markering& v, int rad);
    void redo() override;
    void undo() override;

private:
    Listmodell& m_;
    Markering& v_;
    int plats_;
    Projektrad rad_;
};

class Radflyttning : public QUndoCommand {
public:
    Radflyttning(Listmodell& m, Markering& v, int rad, int steg);
    void redo() override;
    void undo() override;

private:
    Listmodell& m_;
    Markering& v_;
    int rad_;
    int steg_;
};

// A new name, or with anteckning a new note.
class Namnbyte : public QUndoCommand {
public:
    Namnbyte(Listmodell& m, Markering& v, int rad, std::string text, bool anteckning = false);
    void redo() override;
    void undo() override;

private:
    Listmodell& m_;
    Markering& v_;
    int rad_;
    bool anteckning_;
    std::string fore_;
    std::string efter_;
    void satt(const std::string& text);
};

// A field of the case typed or chosen in the list, such as the feeder: the row before and
// after, whole. handling names the step ("Matning till" rad 3).
class Cellbyte : public QUndoCommand {
public:
    Cellbyte(Listmodell& m, Markering& v, int rad, Projektrad efter, const QString& handling);
    void redo() override;
    void undo() override;

private:
    Listmodell& m_;
    Markering& v_;
    int rad_;
    Projektrad fore_;
    Projektrad efter_;
};

// An edit in the main window. The keys typed into one box, while it keeps the focus, are
// one edit: skrivpass counts the focus changes.
class Radredigering : public QUndoCommand {
public:
    Radredigering(Listmodell& m, Markering& v, Radandring andring, int skrivpass);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* annan) override;

private:
    Listmodell& m_;
    Markering& v_;
    Radandring a_;
    int skrivpass_;
    bool gjord_ = false;
};

}  // namespace dim
