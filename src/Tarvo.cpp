#include "Start.h"
#include "main.h"
#include "toolkit/Application.h"

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    application.SetHelpFile("Tarvo.hlp");
    TdlgStart dlgStart;
    TformMain formMain;
    return application.Run();
}
