#include "Start.h"
#include "main.h"
#include "toolkit/Application.h"

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    application.SetHelpFile("Tarvo.hlp");
    SharedValues shared;
    TdlgStart dlgStart(shared);
    TformMain formMain(shared, dlgStart);
    dlgStart.formMain = &formMain;
    return application.Run();
}
