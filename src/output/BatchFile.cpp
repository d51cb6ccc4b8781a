#include "output/BatchFile.h"

#include "output/ConsoleScript.h"
#include "output/GamePositions.h"

std::vector<std::string> BatchFile(int position, const std::vector<std::string>& glideLines,
                                   const std::string& commandLine) {
    std::vector<std::string> lines{"", "rem -- Tarvo batchfile --", ""};
    lines.insert(lines.end(), glideLines.begin(), glideLines.end());
    lines.push_back("");
    lines.push_back(commandLine + " %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec " + ScriptName(position));
    return lines;
}

std::string BatchName(int position) {
    return position == kQuakeWorldPosition ? "Tarvow.bat" : "Tarvo.bat";
}
