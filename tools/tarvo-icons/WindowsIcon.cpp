// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as a Windows icon file, FILE.ico, for the Windows build's resources: one entry
// for each side the icon is shown at, each the built-in PNG picture of that side as it is (Windows takes
// PNG entries at every side since Vista).
#include "toolkit/PictureFiles.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

void PutWord(std::string& out, std::uint16_t value) {
    out += char(value & 0xff);
    out += char(value >> 8);
}

void PutDoubleWord(std::string& out, std::uint32_t value) {
    PutWord(out, std::uint16_t(value & 0xffff));
    PutWord(out, std::uint16_t(value >> 16));
}

// The icon file: its header, a directory entry per picture, then the pictures in the entries' order.
std::string IconFile() {
    constexpr std::uint32_t kHeaderSize = 6;
    constexpr std::uint32_t kEntrySize = 16;
    std::string header;
    PutWord(header, 0);
    PutWord(header, 1); // an icon, not a cursor
    PutWord(header, std::uint16_t(tk::kProgramIconSides.size()));
    std::string pictures;
    std::uint32_t offset = kHeaderSize + kEntrySize * std::uint32_t(tk::kProgramIconSides.size());
    for (const int side : tk::kProgramIconSides) {
        const auto png = tk::PictureFile(tk::ProgramIconName(side));
        if (png.empty())
            throw std::runtime_error("there is no picture " + tk::ProgramIconName(side));
        // A side of 256 does not fit the entry's byte: it is written as 0.
        header += char(side & 0xff);
        header += char(side & 0xff);
        PutWord(header, 0);  // no palette
        PutWord(header, 1);  // one plane
        PutWord(header, 32); // bits per pixel
        PutDoubleWord(header, std::uint32_t(png.size()));
        PutDoubleWord(header, offset);
        pictures.append(png.begin(), png.end());
        offset += std::uint32_t(png.size());
    }
    return header + pictures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarvo-windows-icon FILE.ico\n";
        return 2;
    }
    try {
        const std::string icon = IconFile();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        if (!out.write(icon.data(), std::streamsize(icon.size())) || !out.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "tarvo-windows-icon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
