// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"
#include "windows/ProgramDirectoryLock.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (!tk::Application::DisplayAvailable()) {
        std::fputs("tarvo: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                   stderr);
        return 1;
    }
    // The launcher takes no options, neither its own nor Qt's: Qt is given the program's name alone.
    static char fallbackName[] = "tarvo";
    // Even with an argc of 0 the array holds a name and the closing null; qtArgc counts the name
    // alone.
    char* qtArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    tk::Application application(qtArgc, qtArgv);
    application.SetTitle("Tarvo");
    application.SetDesktopEntry(TARVO_APP_ID);
    application.SetHelpFile("Tarvo.hlp");
    std::unique_ptr<platform::InstanceLock> lock;
    // A returned status ends the program before any window is built. The lock belongs to main and
    // is declared before the windows, so it outlives them.
    if (const auto status = LockProgramDirectory(lock))
        return *status;
    SharedValues shared;
    TdlgStart dlgStart(shared);
    dlgStart.AdoptSettingsWindow(std::make_unique<TformMain>(shared, dlgStart));
    // Kept in a variable until Run returns; declared last, it is destroyed before the dialog it
    // was given.
    const auto laterStarts = AnswerLaterStarts(dlgStart);
    return application.Run();
}
