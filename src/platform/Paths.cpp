#include "platform/Paths.h"

namespace platform {

std::string WithTrailingSeparator(std::string directory) {
    if (directory.empty() || directory.back() != kSeparator)
        directory += kSeparator;
    return directory;
}

} // namespace platform
