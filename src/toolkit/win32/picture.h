#pragma once
#include <windows.h>

#include <string>

namespace toolkit {

// A picture loaded from a bitmap file: it owns its bitmap (a DIB section, so
// that an 8-bit file stays 8 bits per pixel with its own colour table,
// whatever the display's depth).
class Picture {
public:
    Picture() = default;
    explicit Picture(HBITMAP bitmap) : bitmap_(bitmap) {}
    ~Picture() { Release(); }

    Picture(Picture&& other) noexcept : bitmap_(other.bitmap_) { other.bitmap_ = nullptr; }
    Picture& operator=(Picture&& other) noexcept {
        if (this != &other) {
            Release();
            bitmap_ = other.bitmap_;
            other.bitmap_ = nullptr;
        }
        return *this;
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The bitmap handle; null for an empty picture.
    HBITMAP Handle() const { return bitmap_; }
    explicit operator bool() const { return bitmap_ != nullptr; }

private:
    void Release() {
        if (bitmap_) DeleteObject(bitmap_);
        bitmap_ = nullptr;
    }
    HBITMAP bitmap_ = nullptr;
};

// Loads a picture from a bitmap file with the loader's defaults: the file's
// own size, depth and colour table. Raises RunTimeError when it cannot.
Picture LoadPicture(const std::string& bitmapPath);

}  // namespace toolkit
