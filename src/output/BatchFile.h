#pragma once

#include <string>
#include <vector>

// A batch file that starts a game as the launcher does: the Glide lines, then the command line with up to
// nine arguments of the batch file and the call of the game's console script.
std::vector<std::string> BatchFile(int position, const std::vector<std::string>& glideLines,
                                   const std::string& commandLine);

// The batch file's name: the QuakeWorld client's is its own.
std::string BatchName(int position);
