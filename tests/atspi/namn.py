"""The main window as a screen reader walks it through AT-SPI: every control on show has a
name, no two controls share one, and no control is named by a list's item on show."""
import sys
import time

import pyatspi

KONTROLLER = {"combo box", "check box", "radio button", "text", "push button", "page tab", "spin button"}


def program(tid=30.0):
    slut = time.time() + tid
    while time.time() < slut:
        skrivbord = pyatspi.Registry.getDesktop(0)
        for i in range(skrivbord.childCount):
            app = skrivbord.getChildAtIndex(i)
            if app is not None and app.name == "dimensionering":
                for j in range(app.childCount):
                    fonster = app.getChildAtIndex(j)
                    if fonster is not None and fonster.name.startswith("Dimensionering av"):
                        return fonster
        time.sleep(0.3)
    return None


def vandra(objekt, ut):
    if objekt is None or not objekt.getState().contains(pyatspi.STATE_SHOWING):
        return
    roll = objekt.getRoleName()
    if roll in KONTROLLER:
        varde = ""
        if roll == "combo box":
            try:
                varde = objekt.queryText().getText(0, -1)
            except NotImplementedError:
                varde = ""
        ut.append((roll, objekt.name, varde))
    for i in range(objekt.childCount):
        vandra(objekt.getChildAtIndex(i), ut)


def main():
    fonster = program()
    if fonster is None:
        print("the program's window never came up on the screen reader's bus")
        return 1
    kontroller = []
    vandra(fonster, kontroller)
    fel = []
    if len(kontroller) < 40:
        fel.append("only %d controls reached" % len(kontroller))
    listposter = {v for r, n, v in kontroller if r == "combo box" and v}
    if not listposter:
        fel.append("no list gave its item as its value")
    sett = {}
    for roll, namn, _ in kontroller:
        if not namn.strip():
            fel.append("a %s without a name" % roll)
            continue
        if namn in listposter:
            fel.append("a %s named by a list item: %r" % (roll, namn))
        if namn in sett:
            fel.append("a %s and a %s are both named %r" % (sett[namn], roll, namn))
        sett[namn] = roll
    for rad in fel:
        print(rad)
    print("%d controls, %d faults" % (len(kontroller), len(fel)))
    return 1 if fel else 0


sys.exit(main())
