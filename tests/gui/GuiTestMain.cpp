// Test programs of the Qt window. The platform comes from QT_QPA_PLATFORM (CTest sets it);
// when nothing is set, as when the build lists the tests, the window draws offscreen.
// The C library keeps the locale that QApplication takes from the environment, so a run
// under a Swedish locale catches number handling that leans on strtod or printf, and
// shows Qt's own texts in Swedish as the program does.
#include "window/qt/QtOversattning.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "No X display: drawing offscreen instead of on xcb.\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::system());
    // Qt's own texts in the user's language, as the program starts.
    dim::laddaQtsOversattning(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
