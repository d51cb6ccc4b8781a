#include "toolkit/Application.h"
#include "windows/ProgramDirectoryLock.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <memory>

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    application.SetHelpFile("Tarvo.hlp");
    std::unique_ptr<platform::InstanceLock> lock;
    if (!LockProgramDirectory(lock))
        return 1;
    SharedValues shared;
    TdlgStart dlgStart(shared);
    dlgStart.AdoptSettingsWindow(std::make_unique<TformMain>(shared, dlgStart));
    return application.Run();
}
