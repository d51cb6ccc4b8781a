#include "platform/BrowseFolder.h"

namespace platform {

std::string FirstBrowseFolder() {
    return "c:\\";
}

bool ExecutablesByPermission() {
    return false;
}

} // namespace platform
