// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureFiles.h"
#include "toolkit/win32/Native.h"

#include <map>
#include <utility>
#include <vector>
#include <wincodec.h>
#include <wrl/client.h>

namespace tk {
namespace {

using Microsoft::WRL::ComPtr;

struct Decoded {
    HBITMAP bitmap = nullptr;
    SIZE size{0, 0};
};

IWICImagingFactory* ImagingFactory() {
    static IWICImagingFactory* factory = [] {
        // The pictures are decoded on the window thread, an apartment of its own.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* made = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made));
        return made;
    }();
    return factory;
}

// The first frame of a picture file in the pixel format, converted by the imaging component.
ComPtr<IWICBitmapSource> DecodeFile(std::span<const unsigned char> file, REFWICPixelFormatGUID format) {
    IWICImagingFactory* factory = ImagingFactory();
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (factory == nullptr || file.empty() || FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), DWORD(file.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), format, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return nullptr;
    return converter;
}

// The picture's file drawn at the scale that suits the DPI, or else the one at 100 percent.
std::span<const unsigned char> FileFor(const std::string& name, int dpi) {
    const auto suited = PictureFile(name, PictureScaleFor(dpi * 100 / kLayoutDpi));
    return suited.empty() ? PictureFile(name) : suited;
}

// The picture's size at 96 DPI: that of its file at 100 percent.
SIZE LayoutSize(const std::string& name) {
    static std::map<std::string, SIZE> sizes;
    if (const auto found = sizes.find(name); found != sizes.end())
        return found->second;
    const ComPtr<IWICBitmapSource> source = DecodeFile(PictureFile(name), GUID_WICPixelFormat32bppPBGRA);
    UINT width = 0;
    UINT height = 0;
    if (source != nullptr)
        source->GetSize(&width, &height);
    return sizes.emplace(name, SIZE{LONG(width), LONG(height)}).first->second;
}

// The picture at its size at 96 DPI scaled to the DPI: the file drawn for the DPI's scale as it is, a file
// of another scale resized by the imaging component.
ComPtr<IWICBitmapSource> SourceAt(const std::string& name, REFWICPixelFormatGUID format, int dpi,
                                  SIZE& size) {
    const SIZE layout = LayoutSize(name);
    size = {Scaled(layout.cx, dpi), Scaled(layout.cy, dpi)};
    ComPtr<IWICBitmapSource> source = DecodeFile(FileFor(name, dpi), format);
    UINT width = 0;
    UINT height = 0;
    if (source == nullptr || size.cx <= 0 || size.cy <= 0 || FAILED(source->GetSize(&width, &height)))
        return nullptr;
    if (LONG(width) == size.cx && LONG(height) == size.cy)
        return source;
    ComPtr<IWICBitmapScaler> scaler;
    if (FAILED(ImagingFactory()->CreateBitmapScaler(&scaler)) ||
        FAILED(
            scaler->Initialize(source.Get(), UINT(size.cx), UINT(size.cy), WICBitmapInterpolationModeFant)))
        return nullptr;
    return scaler;
}

// A picture as a 32-bit top-down DIB section at the DPI, its alpha premultiplied or straight as format says.
Decoded DecodePicture(const std::string& name, REFWICPixelFormatGUID format, int dpi) {
    SIZE size{0, 0};
    const ComPtr<IWICBitmapSource> source = SourceAt(name, format, dpi, size);
    if (source == nullptr)
        return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return {};
    const UINT stride = UINT(size.cx) * 4;
    if (FAILED(source->CopyPixels(nullptr, stride, stride * UINT(size.cy), static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return {};
    }
    return {bitmap, size};
}

const Decoded& Picture(const std::string& name, int dpi) {
    static std::map<std::pair<std::string, int>, Decoded> decoded;
    const auto key = std::make_pair(name, dpi);
    if (const auto found = decoded.find(key); found != decoded.end())
        return found->second;
    return decoded.emplace(key, DecodePicture(name, GUID_WICPixelFormat32bppPBGRA, dpi)).first->second;
}

// An icon's colours carry straight alpha, which the system premultiplies itself. Each side of the icon is a
// picture of its own, drawn for it.
HICON MakeIcon(const std::string& name) {
    const Decoded colours = DecodePicture(name, GUID_WICPixelFormat32bppBGRA, kLayoutDpi);
    if (colours.bitmap == nullptr)
        return nullptr;
    const std::vector<BYTE> clear(size_t((colours.size.cx + 15) / 16 * 2 * colours.size.cy), 0);
    HBITMAP mask = CreateBitmap(colours.size.cx, colours.size.cy, 1, 1, clear.data());
    ICONINFO info{TRUE, 0, 0, mask, colours.bitmap};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colours.bitmap);
    return icon;
}

} // namespace

HBITMAP PictureBitmap(const std::string& name, int dpi) {
    return Picture(name, dpi).bitmap;
}

SIZE PictureSize(const std::string& name, int dpi) {
    return Picture(name, dpi).size;
}

void DrawPicture(HDC dc, const std::string& name, const RECT& into, int dpi) {
    const Decoded& picture = Picture(name, dpi);
    if (picture.bitmap == nullptr)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture.bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, into.left, into.top, into.right - into.left, into.bottom - into.top, source, 0, 0,
                  picture.size.cx, picture.size.cy, blend);
    SelectObject(source, previous);
    DeleteDC(source);
}

HICON ProgramIcon(int side) {
    static std::map<int, HICON> made;
    if (const auto found = made.find(side); found != made.end())
        return found->second;
    return made.emplace(side, MakeIcon(ProgramIconName(side))).first->second;
}

} // namespace tk
