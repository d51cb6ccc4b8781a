#include "platform/FileTests.h"

#include <filesystem>

namespace platform {

bool FileExists(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool DirectoryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool RemoveFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::remove(path, error) && !error;
}

} // namespace platform
