// A text's words, broken into lines and placed. For use within the platform layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/texture.h"
#include "platform/transform.h"

namespace standto {

struct TextStyle {
    std::string words;
    double fontSize = 0;
    Weight weight = Weight::regular;
    bool isOutlined = false;
    Align alignment = Align::left;
    std::optional<double> width{};
    std::optional<double> height{};
};

struct TextLine {
    std::string words;
    Bounds box; // from the block's top-left corner

    // Kept by the painter from one frame to the next.
    Texture texture{};
    Vec2 penStart{};
    double pixelsPerUnit = 0;
    std::optional<Transform> lastDrawnWith{};
};

// It is laid out when first measured or drawn, so a chain of style changes costs one layout.
class TextBlock {
public:
    explicit TextBlock(TextStyle style) : style_(std::move(style)) {}

    const TextStyle& style() const { return style_; }
    TextStyle& restyle();

    Vec2 size() const { return layout().size; }
    std::vector<TextLine>& lines() const { return layout().lines; }

private:
    struct Layout {
        Vec2 size;
        std::vector<TextLine> lines;
    };

    Layout& layout() const;

    TextStyle style_;
    mutable std::optional<Layout> layout_;
};

} // namespace standto
