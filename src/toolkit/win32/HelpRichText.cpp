// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/HelpRichText.h"

#include <richedit.h>

namespace tk {
namespace {

// Sizes in twips, a twentieth of a point, as the rich edit measures.
constexpr LONG kTextSize = 200;
constexpr LONG kHeadingSize = 280;
constexpr LONG kSubheadingSize = 230;
constexpr LONG kSpaceAfterBlock = 120;
constexpr LONG kSpaceAfterEntry = 40;
constexpr LONG kBulletIndent = 240;
constexpr LONG kEntryIndent = 480;
constexpr const wchar_t* kCodeFace = L"Courier New";
constexpr COLORREF kLinkColour = RGB(0, 0, 238);

// The face the system reads its messages in.
const std::wstring& TextFace() {
    static const std::wstring face = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return std::wstring(metrics.lfMessageFont.lfFaceName);
    }();
    return face;
}

LONG TextLength(HWND richEdit) {
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    return LONG(SendMessageW(richEdit, EM_GETTEXTLENGTHEX, WPARAM(&length), 0));
}

void Select(HWND richEdit, LONG from, LONG to) {
    CHARRANGE range{from, to};
    SendMessageW(richEdit, EM_EXSETSEL, 0, LPARAM(&range));
}

LONG RunSize(HelpBlock::Kind kind) {
    switch (kind) {
    case HelpBlock::Kind::Heading:
        return kHeadingSize;
    case HelpBlock::Kind::Subheading:
        return kSubheadingSize;
    default:
        return kTextSize;
    }
}

// Text typed at the end of the rich edit from now on takes the run's style.
void SetRunStyle(HWND richEdit, const HelpRun& run, HelpBlock::Kind kind) {
    CHARFORMAT2W style{};
    style.cbSize = sizeof style;
    style.dwMask = CFM_BOLD | CFM_FACE | CFM_SIZE | CFM_LINK | CFM_UNDERLINE | CFM_COLOR;
    const bool bold = run.bold || kind == HelpBlock::Kind::Heading || kind == HelpBlock::Kind::Subheading;
    const bool link = !run.link.empty();
    style.dwEffects = (bold ? CFE_BOLD : 0) | (link ? CFE_LINK | CFE_UNDERLINE : CFE_AUTOCOLOR);
    style.crTextColor = kLinkColour;
    style.yHeight = RunSize(kind);
    lstrcpynW(style.szFaceName, run.code ? kCodeFace : TextFace().c_str(), LF_FACESIZE);
    // Where the face is missing, another of fixed pitch stands in.
    style.bPitchAndFamily = run.code ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_SWISS;
    SendMessageW(richEdit, EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&style));
}

// The entries of a list lie closer together than the list to what follows it.
void SetBlockLayout(HWND richEdit, HelpBlock::Kind kind, bool listGoesOn) {
    PARAFORMAT2 layout{};
    layout.cbSize = sizeof layout;
    layout.dwMask = PFM_SPACEAFTER | PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    const bool entry = kind == HelpBlock::Kind::ListEntry;
    layout.dySpaceAfter = entry && listGoesOn ? kSpaceAfterEntry : kSpaceAfterBlock;
    layout.dxStartIndent = entry ? kBulletIndent : 0;
    layout.dxOffset = entry ? kEntryIndent - kBulletIndent : 0;
    layout.cTabCount = entry ? 1 : 0;
    layout.rgxTabs[0] = kEntryIndent;
    SendMessageW(richEdit, EM_SETPARAFORMAT, 0, LPARAM(&layout));
}

// Types the text at the end in the style set last.
void Append(HWND richEdit, const std::wstring& text) {
    SendMessageW(richEdit, EM_REPLACESEL, FALSE, LPARAM(text.c_str()));
}

} // namespace

const wchar_t* HelpTextClass() {
    static const bool loaded = LoadLibraryW(L"Msftedit.dll") != nullptr;
    (void)loaded;
    return MSFTEDIT_CLASS;
}

// The text is typed in piece by piece, each in its style, so that the positions of the links are the
// rich edit's own.
std::vector<HelpLink> FillHelpText(HWND richEdit, const std::vector<HelpBlock>& blocks) {
    std::vector<HelpLink> links;
    SendMessageW(richEdit, WM_SETREDRAW, FALSE, 0);
    SendMessageW(richEdit, EM_SETREADONLY, FALSE, 0);
    SetWindowTextW(richEdit, L"");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const HelpBlock& block = blocks[i];
        const LONG end = TextLength(richEdit);
        Select(richEdit, end, end);
        if (i > 0)
            Append(richEdit, L"\r");
        const bool listGoesOn = i + 1 < blocks.size() && blocks[i + 1].kind == HelpBlock::Kind::ListEntry;
        SetBlockLayout(richEdit, block.kind, listGoesOn);
        SetRunStyle(richEdit, {}, block.kind);
        if (block.kind == HelpBlock::Kind::ListEntry)
            Append(richEdit, L"\u2022\t");
        for (const HelpRun& run : block.runs) {
            SetRunStyle(richEdit, run, block.kind);
            const LONG from = TextLength(richEdit);
            Append(richEdit, ToWide(run.text, CP_UTF8));
            if (!run.link.empty())
                links.push_back({from, TextLength(richEdit), run.link});
        }
    }
    SendMessageW(richEdit, EM_SETREADONLY, TRUE, 0);
    Select(richEdit, 0, 0);
    SendMessageW(richEdit, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(richEdit, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(richEdit, nullptr, TRUE);
    return links;
}

} // namespace tk
