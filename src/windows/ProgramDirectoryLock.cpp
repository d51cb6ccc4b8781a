// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgramDirectoryLock.h"

#include "platform/CurrentDirectory.h"
#include "platform/Paths.h"
#include "toolkit/Application.h"

bool LockProgramDirectory(std::unique_ptr<platform::InstanceLock>& lock) {
    const auto directory = platform::CurrentDirectory();
    if (!directory)
        return true;
    const std::string appDir = platform::WithTrailingSeparator(*directory);
    if (platform::InstanceLock::Take(appDir + "Tarvo.lock", lock) !=
        platform::InstanceLock::Result::HeldElsewhere)
        return true;
    tk::Application::Instance().ShowInformation("Tarvo is already running in " + appDir +
                                                "\rSwitch to that window, or close it before starting "
                                                "Tarvo again.");
    return false;
}
