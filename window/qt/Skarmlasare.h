#pragma once
// What a screen reader hears of the main window: every control by a name of its own. A box
// or list is named by the label in front of it (a list with none by its frame's title), and
// follows that label as the rules change it; a caption that two controls share is told
// apart by its group ("i värmeisolerad vägg, i rör"); the untitled option frames get names.
// On Linux Qt names a list by its current item; the lists of this window are read by their
// name and give their item as their value.

class QString;
class QWidget;

namespace dim {

// Makes the lists of the window named "NyOverlast" read by name and value; before the window
// is built, since a running screen reader asks for them as they are made.
void Installera_Skarmlasarstod();

// Names the window's controls, and keeps each box named after its label from now on.
void Namnge_For_Skarmlasare(QWidget* fonster);

// The name a box takes from its label's text: the text without its access-key mark, and the
// group that tells it from its namesake, which the box carries in its "skarmlasargrupp".
void Namnge_Efter_Etikett(QWidget* ruta, const QString& etikett);

}  // namespace dim
