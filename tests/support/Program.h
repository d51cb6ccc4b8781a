// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"
#include "windows/Shared.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <filesystem>
#include <memory>

// Tarvo started as the program entry starts it, in a fresh program directory of its own.
class Program {
public:
    // The logs of the programs it starts go to a state folder of its own.
    Program() : previous_(std::filesystem::current_path()) {}
    ~Program() {
        dlgStart.reset();
        std::filesystem::current_path(previous_);
    }

    // Creates both windows with dir as the current directory.
    void Start() {
        std::filesystem::current_path(dir.Path());
        dlgStart = std::make_unique<TdlgStart>(shared);
        dlgStart->AdoptSettingsWindow(std::make_unique<TformMain>(shared, *dlgStart));
        formMain = dlgStart->formMain;
    }

    // Waits while a run button waits for its started program to settle, as the event loop goes on.
    bool Settled() const {
        return user::WaitUntil(
            [this] { return !dlgStart->rbtnLaunch->Settling() && !dlgStart->rbtnQSpy->Settling(); },
            std::chrono::seconds(20));
    }

    // Where the logs of the started programs go.
    std::string StateFolder() const { return dir.Dir() + "state/tarvo/"; }

    TempDir dir;
    ScopedVariable state{"XDG_STATE_HOME", dir.Dir() + "state"};
    ScriptedDialogs dialogs;
    SharedValues shared;
    std::unique_ptr<TdlgStart> dlgStart;
    TformMain* formMain = nullptr;

private:
    std::filesystem::path previous_;
};
