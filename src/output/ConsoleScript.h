// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace output {

// The settings of the Quake and OpenGL tabs that a game's console script carries.
struct GameSettings {
    bool shadows = false;
    bool water = false;
    std::string waterAlpha;
    bool mirrors = false;
    std::string mirrorAlpha;
    bool weapon = false;
    bool crosshair = false;
    bool filteredMouse = false;
    std::string sensitivity;
    std::string environmentMip;
    std::string playerMip;
    bool bilinear = false;
    bool mipmap = false;
    bool realLight = false;
    bool paletteShift = false;
    bool clearZBuffer = false;
    bool colinearVertexes = false;
};

// The QuakeWorld group's settings, which only the QuakeWorld client's script carries.
struct QuakeWorldSettings {
    bool statusBar = false;
    bool hudLeft = true;
    std::string pushLatency;
    std::string rate;
    bool predictPlayers = false;
};

std::vector<std::string> GameLines(const GameSettings& settings);
std::vector<std::string> QuakeWorldLines(const QuakeWorldSettings& settings);

// The whole script of the game at a position: the QuakeWorld client at position 1 gets its own lines too.
// Each text stays on its line (see OneLine).
std::vector<std::string> ConsoleScript(int position, const GameSettings& game,
                                       const QuakeWorldSettings& quakeWorld);

// The script's name: the QuakeWorld client's is its own.
std::string ScriptName(int position);

} // namespace output
