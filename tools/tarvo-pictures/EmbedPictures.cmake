# SPDX-License-Identifier: GPL-3.0-or-later
# Writes SOURCE: the definition of tk::PictureFile, with the bytes of each PNG file in FOLDER under its
# name and scale: NAME.png is the picture NAME at 100 percent, NAME@SCALE.png the one at SCALE percent.
# Plain C++, so that any toolkit on any system can load them.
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
    if(file MATCHES "^(.+)@([0-9]+)\\.png$")
        set(name ${CMAKE_MATCH_1})
        set(scale ${CMAKE_MATCH_2})
    else()
        string(REGEX REPLACE "\\.png$" "" name ${file})
        set(scale 100)
    endif()
    string(APPEND entries "        {{\"${name}\", ${scale}}, kFile${index}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${SOURCE} "// Written by EmbedPictures.cmake from the pictures that tarvo-pictures drew.
#include \"toolkit/PictureFiles.h\"

#include <map>
#include <utility>

namespace tk {
namespace {

${arrays}
} // namespace

std::span<const unsigned char> PictureFile(std::string_view name, int scale) {
    static const std::map<std::pair<std::string_view, int>, std::span<const unsigned char>> files{
${entries}    };
    const auto found = files.find({name, scale});
    return found != files.end() ? found->second : std::span<const unsigned char>();
}

} // namespace tk
")
