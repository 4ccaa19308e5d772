#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>

// Raw row access to an RGB32 picture for the drawing loops: the picture is detached once,
// then rows are plain arrays of 32-bit pixels.
class PixelRows {
public:
    explicit PixelRows(QImage& image)
        : bits_(image.bits())
        , bytesPerLine_(image.bytesPerLine())
        , width_(image.width())
        , height_(image.height())
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }

    std::uint32_t* row(int y) const
    {
        return reinterpret_cast<std::uint32_t*>(bits_ + static_cast<qsizetype>(y) * bytesPerLine_);
    }

    // Sets the pixels left..right (both included) of row y, clipped to the picture.
    void fillSpan(int y, std::int64_t left, std::int64_t right, std::uint32_t pixel) const
    {
        if (y < 0 || y >= height_)
            return;
        left = std::max<std::int64_t>(left, 0);
        right = std::min<std::int64_t>(right, width_ - 1);
        if (left > right)
            return;
        std::uint32_t* r = row(y);
        std::fill(r + left, r + right + 1, pixel);
    }

    void setPixel(std::int64_t x, std::int64_t y, std::uint32_t pixel) const
    {
        if (x >= 0 && x < width_ && y >= 0 && y < height_)
            row(static_cast<int>(y))[x] = pixel;
    }

private:
    uchar* bits_;
    qsizetype bytesPerLine_;
    int width_;
    int height_;
};
