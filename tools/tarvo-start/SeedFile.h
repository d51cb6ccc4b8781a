// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Copies a shipped default into the program directory unless something, even a dangling link, already
// stands at target: the user's own file is never replaced. A failed copy leaves no partial file behind.
// Throws std::runtime_error naming the file on failure.
void SeedFile(const std::filesystem::path& shipped, const std::filesystem::path& target);
