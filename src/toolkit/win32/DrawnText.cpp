// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/DrawnText.h"

#include <cstdint>
#include <map>
#include <utility>

namespace tk {
namespace {
constexpr UINT kFormat = DT_NOPREFIX | DT_EXPANDTABS;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// A white picture to draw on, 32 bits a pixel from the top row down.
struct Canvas {
    Canvas(HDC context, int width, int height) : width(width), height(height) {
        BITMAPINFO picture{};
        picture.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(context, &picture, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<const std::uint32_t*>(bits);
    }
    ~Canvas() {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The rightmost column that is not white, from column from on; -1 where all are.
    int LastInkFrom(int from) const {
        for (int x = width - 1; x >= from; --x)
            for (int y = 0; y < height; ++y)
                if ((pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & kWhite) != kWhite)
                    return x;
        return -1;
    }

    int width;
    int height;
    HBITMAP bitmap = nullptr;
    const std::uint32_t* pixels = nullptr;
};

// The text drawn in black on white with room to spare: its last column of ink against its measure.
int DrawnBeyond(HFONT font, const std::wstring& text) {
    const HDC context = CreateCompatibleDC(nullptr);
    const HGDIOBJ previousFont = SelectObject(context, font);
    RECT measured{0, 0, 0, 0};
    DrawTextW(context, text.c_str(), int(text.size()), &measured, DT_CALCRECT | kFormat);
    const Canvas canvas(context, 2 * int(measured.right) + 16, int(measured.bottom) + 4);
    int beyond = 0;
    if (canvas.bitmap != nullptr) {
        const HGDIOBJ previousCanvas = SelectObject(context, canvas.bitmap);
        RECT all{0, 0, canvas.width, canvas.height};
        FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, RGB(0, 0, 0));
        DrawTextW(context, text.c_str(), int(text.size()), &all, kFormat | DT_NOCLIP);
        GdiFlush();
        beyond = canvas.LastInkFrom(int(measured.right)) + 1 - int(measured.right);
        SelectObject(context, previousCanvas);
    }
    SelectObject(context, previousFont);
    DeleteDC(context);
    return beyond > 0 ? beyond : 0;
}

} // namespace

// A box is measured at each move and size, a tip each time it shows: what a text drew in a font of ours
// is kept, as the font is (made once for its DPI, never deleted).
int DrawnBeyondMeasure(HFONT font, const std::wstring& text) {
    if (ChoiceOfFont(font) == nullptr)
        return DrawnBeyond(font, text);
    static std::map<std::pair<HFONT, std::wstring>, int> drawn;
    auto key = std::make_pair(font, text);
    if (const auto known = drawn.find(key); known != drawn.end())
        return known->second;
    const int beyond = DrawnBeyond(font, text);
    drawn.emplace(std::move(key), beyond);
    return beyond;
}

} // namespace tk
