#pragma once
// What the open list needs of the window that edits its selected row: the case the window
// holds, a row's case set on it control by control as a user would, and a word whenever
// one of its inputs changes. The document reaches the window through this alone.

#include "records/Kabelfall.h"
#include "records/Natuppgifter.h"
#include "window/Bevakning.h"

#include <functional>
#include <vector>

namespace dim {

class Kontroll;

class Fallfonster {
public:
    virtual ~Fallfonster() = default;

    // The inputs the window shows now.
    virtual Kabelfall Las_Kabelfall() const = 0;
    // Brings the window to start first, so that whatever it showed before leaves nothing
    // behind, and then to fall.
    virtual void Visa_Fall(const Kabelfall& start, const Kabelfall& fall) = 0;
    // hor hears each change of a control that edits an input, with that control, for as
    // long as the watchers returned live. A watcher hears captions and colours too.
    virtual std::vector<Bevakning> Bevaka_Indata(std::function<void(const Kontroll*)> hor) = 0;
    // Where the window asks what the row's place in the list's tree adds to its other
    // conditions; an empty function once the list lets go. A window that shows none ignores it.
    virtual void Visa_Natet(std::function<Natuppgifter(char decimaltecken)> kalla) { (void)kalla; }
    // What that function gives has changed, while the case has not: the window shows it again.
    virtual void Natet_Andrat() {}
};

}  // namespace dim
