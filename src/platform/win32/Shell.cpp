#include "platform/Shell.h"

namespace platform {

bool HasPosixShell() {
    return false;
}

} // namespace platform
