// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The paths here are the system's own texts: on Windows, bytes in the ANSI code page.

// What a shipped default becomes in a new program directory: its bytes, given the shipped file's path and
// its bytes.
using SeedBytes = std::function<std::string(const std::string& shipped, const std::string& bytes)>;

// Copies the shipped default named name from the folder shipped into the program directory home, made by
// seed from its bytes, unless something, even a dangling link, already stands there: the user's own file
// is never replaced, and a copy cut short by a crash leaves no part of a file in its place. Throws
// std::runtime_error naming the file on failure.
void SeedFile(const std::string& shipped, const std::string& home, const std::string& name,
              const SeedBytes& seed);

// Seeds each of the shipped defaults (Tarvo.dat, Tarvo.ini, Tarvo.hlp) that home lacks, under the program
// directory's lock, which the launcher takes again: while another Tarvo runs there, its files are its own,
// and the launcher brings it forward.
void SeedMissingFiles(const std::string& shipped, const std::string& home, const SeedBytes& seed);
