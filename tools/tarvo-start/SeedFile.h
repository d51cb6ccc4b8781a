// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What a shipped default becomes in a new program directory: its bytes, given the shipped file and its bytes.
using SeedBytes = std::function<std::string(const std::filesystem::path& shipped, const std::string& bytes)>;

// Copies the shipped default named name from the folder shipped into the program directory home, made by
// seed from its bytes, unless something, even a dangling link, already stands there: the user's own file
// is never replaced, and a copy cut short by a crash leaves no part of a file in its place. Throws
// std::runtime_error naming the file on failure.
void SeedFile(const std::filesystem::path& shipped, const std::filesystem::path& home,
              const std::string& name, const SeedBytes& seed);
