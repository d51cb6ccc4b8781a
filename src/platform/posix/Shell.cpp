/*
 * Reports a shell as present on POSIX without checking for one.
 */
#include "platform/Shell.h"

namespace platform {

bool HasPosixShell() {
    return true;
}

} // namespace platform
