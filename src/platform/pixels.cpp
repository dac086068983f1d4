/*
 * Decodes picture files into premultiplied pixels and derives other versions from them: half-size
 * levels, rimmed copies, and straight alpha. decode() hands its surface to take(), which owns it
 * from then on and copies it into rows with no padding. The derived versions are new pictures, and
 * the one they come from is left as it was.
 */
#include "platform/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl_owner.h"

namespace standto {
namespace {

constexpr std::array colourChannels{&Pixel::r, &Pixel::g, &Pixel::b};

Pixel premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    for (auto channel : colourChannels) pixel.*channel = std::uint8_t((pixel.*channel * pixel.a + 127) / 255);
    return pixel;
}

Pixel mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto of = [&](auto channel) {
        // The 2 rounds a half up: 10, 10, 11 and 11 make 44 / 4, which is 11. Premultiplied
        // colours can be averaged like this without weighing them by alpha.
        return std::uint8_t((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
    };
    return {of(&Pixel::r), of(&Pixel::g), of(&Pixel::b), of(&Pixel::a)};
}

} // namespace

std::optional<Pixels> Pixels::decode(const std::filesystem::path& file) {
    return take(IMG_Load(file.string().c_str()));
}

std::optional<Pixels> Pixels::take(SDL_Surface* surface, int margin) {
    const SdlOwner<SDL_Surface> original(surface);
    if (!original) return std::nullopt;
    // RGBA32 names the order of the bytes in memory, whatever the machine's byte order, so that
    // each four can be read as a Pixel.
    const SdlOwner<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Pixels pixels(rgba->w + 2 * margin, rgba->h + 2 * margin);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const Pixel* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
        std::transform(row, row + rgba->w, &pixels.at(margin, margin + y),
                       [](Pixel pixel) { return pixel.a == 255 ? pixel : premultiplied(pixel); });
    }
    return pixels;
}

bool Pixels::isOpaque() const {
    return std::ranges::all_of(rows_, [](Pixel pixel) { return pixel.a == 255; });
}

Pixels Pixels::halved() const {
    Pixels half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < height_; y += 2) {
        // On an odd side the last row or column is paired with itself: a width of 5 gives 3
        // columns, the third made from column 4 twice.
        const int below = std::min(y + 1, height_ - 1);
        for (int x = 0; x < width_; x += 2) {
            const int beside = std::min(x + 1, width_ - 1);
            half.at(x / 2, y / 2) = mean(at(x, y), at(beside, y), at(x, below), at(beside, below));
        }
    }
    return half;
}

Pixels Pixels::rimmed(double radius, int margin) const {
    Pixels result(width_ + 2 * margin, height_ + 2 * margin);
    const auto stamp = [&](int left, int top, auto lay) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) lay(at(x, y), result.at(left + x, top + y));
        }
    };
    for (int down = -margin; down <= margin; ++down) {
        for (int across = -margin; across <= margin; ++across) {
            // Full cover up to the radius, fading to none one pixel further out. With a radius of
            // 2, the offset (2, 1) is 2.24 away and covers 194, while (3, 0) covers nothing.
            const int cover = int(255 * std::min(radius + 1 - std::hypot(across, down), 1.0));
            if (cover <= 0) continue;
            stamp(margin + across, margin + down, [cover](Pixel ink, Pixel& rim) {
                // The strongest stamp wins. Adding them up would harden soft edges and overflow
                // the byte.
                rim.a = std::max(rim.a, std::uint8_t(ink.a * cover / 255));
            });
        }
    }
    // Black adds nothing to a premultiplied colour, so the ink's colour goes in unchanged over the
    // rim's alpha.
    stamp(margin, margin, [](Pixel ink, Pixel& rim) { rim = {ink.r, ink.g, ink.b, rim.a}; });
    return result;
}

Pixels Pixels::withStraightAlpha() const {
    Pixels straight = *this;
    for (Pixel& pixel : straight.rows_) {
        // Nothing can be divided by an alpha of 0, and such a pixel shows no colour anyway.
        if (pixel.a == 0) continue;
        for (auto channel : colourChannels) pixel.*channel = std::uint8_t(pixel.*channel * 255 / pixel.a);
    }
    return straight;
}

} // namespace standto
