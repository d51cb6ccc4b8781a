// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureFiles.h"
#include "toolkit/win32/Native.h"

#include <map>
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

// A picture as a 32-bit top-down DIB section, its alpha premultiplied or straight as format says.
Decoded DecodePicture(const std::string& name, REFWICPixelFormatGUID format) {
    const ComPtr<IWICBitmapSource> source = DecodeFile(PictureFile(name), format);
    UINT width = 0;
    UINT height = 0;
    if (source == nullptr || FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0)
        return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = LONG(width);
    info.bmiHeader.biHeight = -LONG(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return {};
    const UINT stride = width * 4;
    if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return {};
    }
    return {bitmap, {LONG(width), LONG(height)}};
}

const Decoded& Picture(const std::string& name) {
    static std::map<std::string, Decoded> decoded;
    if (const auto found = decoded.find(name); found != decoded.end())
        return found->second;
    return decoded.emplace(name, DecodePicture(name, GUID_WICPixelFormat32bppPBGRA)).first->second;
}

// An icon's colours carry straight alpha, which the system premultiplies itself.
HICON MakeIcon(const std::string& name) {
    const Decoded colours = DecodePicture(name, GUID_WICPixelFormat32bppBGRA);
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

HBITMAP PictureBitmap(const std::string& name) {
    return Picture(name).bitmap;
}

SIZE PictureSize(const std::string& name) {
    return Picture(name).size;
}

void DrawPicture(HDC dc, const std::string& name, const RECT& into) {
    const Decoded& picture = Picture(name);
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
