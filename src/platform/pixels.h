// Pictures in main memory, on their way from a file to a texture. For use within the platform layer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace standto {

// The colour is premultiplied by the alpha, so that filtering leaves no dark fringe around what is opaque.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

class Pixels {
public:
    Pixels(int width, int height) : width_(width), height_(height), rows_(std::size_t(width) * height) {}

    static std::optional<Pixels> decode(const std::filesystem::path& file);

    // Frees the surface, which may be null. A margin is a transparent border added all round.
    static std::optional<Pixels> take(SDL_Surface* surface, int margin = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return rows_[std::size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return rows_[std::size_t(y) * width_ + x]; }

    bool isOpaque() const;
    Pixels halved() const; // an odd side rounds up
    Pixels withStraightAlpha() const;

    // Over a black copy of itself that is fatter by the radius, and larger by `margin` all round to hold it.
    Pixels rimmed(double radius, int margin) const;

private:
    int width_;
    int height_;
    std::vector<Pixel> rows_;
};

} // namespace standto
