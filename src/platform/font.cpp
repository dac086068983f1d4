#include "platform/font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/assets.h"

namespace standto::font {
namespace {

// At the size of the typeface's own grid nothing is rounded.
constexpr int measuringSize = 2048;
constexpr int pointsPerInch = 72;

// Resizing a font empties its cache of glyphs, so measuring has one of its own.
class Face {
public:
    explicit Face(const char* file) : file_(file) {
        TTF_Init();
        measuring_ = open(TTF_HINTING_NONE);
        drawing_ = open(TTF_HINTING_LIGHT_SUBPIXEL);
    }

    ~Face() {
        TTF_CloseFont(measuring_);
        TTF_CloseFont(drawing_);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool isUsable() const {
        if (!measuring_ || !drawing_) assets::reportMissing(file_);
        return measuring_ && drawing_;
    }

    TTF_Font* forMeasuring() const { return measuring_; }

    // Point sizes are whole numbers; one point at a fine resolution gives the sizes in between.
    TTF_Font* forDrawing(double pixelsPerEm) const {
        const auto resolution = static_cast<unsigned>(std::max(pixelsPerEm, 1.0) * pointsPerInch);
        TTF_SetFontSizeDPI(drawing_, 1, resolution, resolution);
        return drawing_;
    }

private:
    TTF_Font* open(int hinting) const {
        TTF_Font* font = TTF_OpenFont(assets::pathOf(file_).string().c_str(), measuringSize);
        if (font) TTF_SetFontHinting(font, hinting);
        return font;
    }

    const char* file_;
    TTF_Font* measuring_ = nullptr;
    TTF_Font* drawing_ = nullptr;
};

const Face& faceOf(Weight weight) {
    static const Face regular("LiberationSans-Regular.ttf");
    static const Face bold("LiberationSans-Bold.ttf");
    return weight == Weight::bold ? bold : regular;
}

} // namespace

double widthOf(const std::string& line, Weight weight) {
    const Face& face = faceOf(weight);
    int width = 0;
    if (face.isUsable()) TTF_SizeUTF8(face.forMeasuring(), line.c_str(), &width, nullptr);
    return double(width) / measuringSize;
}

std::optional<Lettering> rasterise(const std::string& line, Weight weight, double pixelsPerEm) {
    const Face& face = faceOf(weight);
    if (!face.isUsable()) return std::nullopt;

    constexpr int margin = 1; // lets filtering soften the letters that touch the edge
    TTF_Font* font = face.forDrawing(pixelsPerEm);
    auto pixels = Pixels::take(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}), margin);
    if (!pixels) return std::nullopt;
    return Lettering{std::move(*pixels), {margin, double(margin + TTF_FontAscent(font))}};
}

} // namespace standto::font
