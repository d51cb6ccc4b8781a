#include "platform/BrowseFolder.h"

namespace platform {

std::string FirstBrowseFolder() {
    return "c:\\";
}

} // namespace platform
