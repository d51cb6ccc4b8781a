// The pass-through configuration runs the plain command line: its window shows no hardware options.
#include "windows/main.h"

namespace {
constexpr int kPassThroughConfiguration = 4;
}

void TformMain::ApplyPassThroughView(int position) {
    const bool shown = position != kPassThroughConfiguration;
    Screenbox->SetVisible(shown);
    SystemBox->SetVisible(shown);
    for (tk::TabSheet* tab : {tsQuake, tsOpenGL, ts3Dfx})
        PageControl1->SetTabVisible(*tab, shown);
}
