// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The file work of the floors, done plainly with the system's own calls and nothing checked beyond what
// the work needs. Any failure ends the bench.

// A file and the bytes it should hold.
struct PlainFile {
    std::string path;
    std::string bytes;
    mode_t mode = 0644;   // the permissions of its replacement
    bool durable = false; // the bytes reach the disk before the rename, the folder's entry after it
    bool renewed = false; // made anew whatever the old one holds, as a log that a started program writes on
};

std::string ReadPlainly(const std::string& path);

// Replaces the file by its bytes: a new file beside it, written, flushed when durable, renamed over it, and
// the folder flushed when durable.
void ReplacePlainly(const PlainFile& file);

// Reads each file and compares it with its bytes; replaces the ones that differ, and the renewed ones
// unread.
void MakeHold(const std::vector<PlainFile>& files);

// The lines of a text file's bytes as the program reads them: a line ends at a CR LF, a lone CR or a lone
// LF, a UTF-8 byte-order mark at the start is skipped, and a Ctrl-Z ends the text.
std::vector<std::string> SplitLines(const std::string& bytes);
