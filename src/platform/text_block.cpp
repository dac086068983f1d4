/*
 * Breaks a text into lines, by its newlines and then by the style's width if it has one, and
 * places them in a block. The result is cached in layout_ until restyle drops it, so size and
 * lines share one layout.
 */
#include "platform/text_block.h"

namespace standto {
namespace {

double widthOf(const std::string& line, const TextStyle& style) {
    return font::widthOf(line, style.weight) * style.fontSize;
}

std::vector<std::string> split(const std::string& words, char separator) {
    // Starting with one piece means the result is never empty, which wrapInto relies on for
    // front(). Two separators in a row give an empty piece between them.
    std::vector<std::string> pieces(1);
    for (char letter : words) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

// A word that is wider than the text gets a line to itself, and sticks out.
void wrapInto(std::vector<std::string>& lines, const std::string& paragraph, const TextStyle& style) {
    const std::vector<std::string> words = split(paragraph, ' ');
    lines.push_back(words.front());
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        std::string longer = lines.back() + ' ' + *word;
        // An empty word comes from a doubled space and stays on the line whatever the width, so
        // that no line is begun by it. The width is set here, as breakIntoLines returns early
        // without one.
        if (word->empty() || widthOf(longer, style) <= *style.width) {
            lines.back() = std::move(longer);
        } else {
            lines.push_back(*word);
        }
    }
}

std::vector<std::string> breakIntoLines(const TextStyle& style) {
    std::vector<std::string> paragraphs = split(style.words, '\n');
    if (!style.width) return paragraphs;
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) wrapInto(lines, paragraph, style);
    return lines;
}

double shareOfSpareWidthOnLeft(Align alignment) {
    return alignment == Align::left ? 0 : alignment == Align::centre ? 0.5 : 1;
}

} // namespace

TextStyle& TextBlock::restyle() {
    // The layout goes before the caller makes its change. A reference kept until after the next
    // layout would change the style unnoticed, so call this afresh for each change.
    layout_.reset();
    return style_;
}

TextBlock::Layout& TextBlock::layout() const {
    if (layout_) return *layout_;

    std::vector<TextLine> lines;
    Vec2 extent;
    for (std::string& words : breakIntoLines(style_)) {
        // Measured before the words are moved out below. An empty line has no width but still
        // takes up a full line's height.
        const Vec2 size{widthOf(words, style_), font::lineHeight * style_.fontSize};
        lines.push_back({std::move(words), boxAt({0, extent.y}, size)});
        extent = {std::max(extent.x, size.x), extent.y + size.y};
    }

    const Vec2 size{style_.width.value_or(extent.x), style_.height.value_or(extent.y)};
    for (TextLine& line : lines) {
        // In a width of 200, a centred line of 120 moves right by 40. For a line that sticks out
        // the indent is negative: 120 in 100 moves left by 10, and so overhangs equally on both
        // sides.
        const double indent = (size.x - line.box.width()) * shareOfSpareWidthOnLeft(style_.alignment);
        line.box.left += indent;
        line.box.right += indent;
    }
    return layout_.emplace(Layout{size, std::move(lines)});
}

} // namespace standto
