// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

// A folder that did not exist before, under a random name: creating it fails when the name is taken.
TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << "tarvo-test-" << std::hex << random() << random();
        const auto path = std::filesystem::temp_directory_path() / name.str();
        // Returns false for a folder that already exists, so path_ is set just to a folder made
        // here, which the destructor may delete whole.
        if (std::filesystem::create_directory(path)) {
            path_ = path;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // With an error code a failed removal does not throw; an exception leaving a destructor would
    // end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Joining an empty name adds the separator, /tmp/a becoming /tmp/a/, so callers can append a name
// directly.
std::string TempDir::Dir() const {
    return (path_ / "").string();
}

std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator gives no fixed order; this one compares bytes, so upper case comes
    // before lower case.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
