// A picture file, shared by the objects that show it. For use within the platform layer.
#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace standto {

class Canvas;

// Only its header is read until it is first drawn. A large one is freed with its last holder; a small one
// is kept, since effects come and go many times a second.
class Picture {
public:
    static std::shared_ptr<Picture> named(std::string_view file);
    static std::shared_ptr<Picture> sheetNamed(std::string_view file);

    // From now on sheets are decoded in the background, so that the first figure to appear stalls no frame.
    static void decodeSheetsAhead();

    // Lets go of every texture and of the pictures that were being kept, and stops decoding ahead.
    static void releaseAll();

    explicit Picture(std::string file);

    const std::string& file() const { return file_; }
    Vec2 size() const { return size_; }

    // The full size first, and each after it half the one before. None if the file is bad.
    std::span<const Texture> levels(Canvas& canvas);

private:
    bool isSmall() const;
    void startDecoding(std::launch when);

    std::string file_;
    Vec2 size_;
    bool readable_ = false;
    int levelCount_ = 1;
    std::future<std::vector<Pixels>> decoded_;
    std::vector<Texture> levels_;
};

} // namespace standto
