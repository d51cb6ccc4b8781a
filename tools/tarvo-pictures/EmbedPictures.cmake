# SPDX-License-Identifier: GPL-3.0-or-later
# Writes SOURCE: the definition of tk::PictureFile, with the bytes of each PNG file in FOLDER under its
# name (the file's name without .png). Plain C++, so that any toolkit on any system can load them.
file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*.png)
list(SORT files)
string(REPEAT "0x..," 20 line)
set(arrays "")
set(entries "")
set(index 0)
foreach(file ${files})
    file(READ ${FOLDER}/${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "const unsigned char kFile${index}[] = {\n    ${bytes}\n};\n")
    string(REGEX REPLACE "\\.png$" "" name ${file})
    string(APPEND entries "        {\"${name}\", kFile${index}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${SOURCE} "// Written by EmbedPictures.cmake from the pictures that tarvo-pictures drew.
#include \"toolkit/PictureFiles.h\"

#include <map>

namespace tk {
namespace {

${arrays}
} // namespace

std::span<const unsigned char> PictureFile(std::string_view name) {
    static const std::map<std::string_view, std::span<const unsigned char>> files{
${entries}    };
    const auto found = files.find(name);
    return found != files.end() ? found->second : std::span<const unsigned char>();
}

} // namespace tk
")
