// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ConsoleScript.h"
#include "output/GamePositions.h"
#include "output/OneLine.h"

namespace output {

namespace {

// Builds a game's console script as a list of lines: the settings common to all games, then the
// QuakeWorld client's own, between two echo lines. Settings written through Switch appear whether
// on or off, so they overwrite what the game had. Lines that go through AddIf are left out when
// their condition fails, and the game then keeps its current value.
std::string Switch(const std::string& command, bool on) {
    return command + (on ? " 1" : " 0");
}

void AddIf(std::vector<std::string>& lines, bool condition, const std::string& line) {
    if (condition)
        lines.push_back(line);
}

// Both mipmap modes sample the nearest mipmap level, so bilinear smooths within a level and not
// between two.
std::string TextureMode(bool bilinear, bool mipmap) {
    if (mipmap)
        return bilinear ? "gl_texturemode GL_LINEAR_MIPMAP_NEAREST"
                        : "gl_texturemode GL_NEAREST_MIPMAP_NEAREST";
    return bilinear ? "gl_texturemode GL_LINEAR" : "gl_texturemode GL_NEAREST";
}

} // namespace

std::vector<std::string> GameLines(const GameSettings& s) {
    std::vector<std::string> lines;
    AddIf(lines, s.shadows, "r_shadows 1");
    AddIf(lines, s.water, "r_wateralpha " + s.waterAlpha);
    AddIf(lines, s.mirrors, "r_mirroralpha " + s.mirrorAlpha);
    lines.push_back(Switch("r_drawviewmodel", s.weapon));
    lines.push_back(Switch("crosshair", s.crosshair));
    lines.push_back(Switch("m_filter", s.filteredMouse));
    AddIf(lines, !s.sensitivity.empty(), "sensitivity " + s.sensitivity);
    lines.push_back("gl_picmip " + s.environmentMip);
    lines.push_back("gl_playermip " + s.playerMip);
    lines.push_back(TextureMode(s.bilinear, s.mipmap));
    // Inverted, because gl_flashblend 1 draws a glowing ball instead of lighting the surfaces:
    // realLight true gives gl_flashblend 0.
    lines.push_back(Switch("gl_flashblend", !s.realLight));
    lines.push_back(Switch("gl_polyblend", s.paletteShift));
    // Inverted as well: gl_ztrick 1 saves the clearing of the depth buffer.
    lines.push_back(Switch("gl_ztrick", !s.clearZBuffer));
    lines.push_back(Switch("gl_keeptjunctions", s.colinearVertexes));
    return lines;
}

std::vector<std::string> QuakeWorldLines(const QuakeWorldSettings& s) {
    std::vector<std::string> lines;
    lines.push_back(Switch("cl_sbar", s.statusBar));
    lines.push_back(Switch("cl_hudswap", s.hudLeft));
    AddIf(lines, !s.pushLatency.empty(), "pushlatency " + s.pushLatency);
    AddIf(lines, !s.rate.empty(), "rate " + s.rate);
    lines.push_back(Switch("cl_predict_players", s.predictPlayers));
    return lines;
}

std::vector<std::string> ConsoleScript(int position, const GameSettings& game,
                                       const QuakeWorldSettings& quakeWorld) {
    std::vector<std::string> lines{"echo \"Tarvo setting variables...\""};
    const auto gameLines = GameLines(game);
    lines.insert(lines.end(), gameLines.begin(), gameLines.end());
    if (position == kQuakeWorldPosition) {
        const auto quakeWorldLines = QuakeWorldLines(quakeWorld);
        lines.insert(lines.end(), quakeWorldLines.begin(), quakeWorldLines.end());
    }
    lines.push_back("echo \"Done!\"");
    // This runs once the list is complete, so the typed texts of both groups pass through it;
    // GameLines and QuakeWorldLines alone return them untreated.
    for (std::string& line : lines)
        line = OneLine(std::move(line));
    return lines;
}

std::string ScriptName(int position) {
    return position == kQuakeWorldPosition ? "Tarvow.cfg" : "Tarvo.cfg";
}

} // namespace output
