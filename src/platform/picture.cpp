/*
 * Shares pictures by file name, so that objects showing the same file use one set of textures. A
 * lookup reads just the size; the pixels are decoded through a future, in the background for
 * sheets once decoding ahead is on, and otherwise when levels() first asks for them. levels() then
 * uploads them to the canvas. The map holds weak pointers, and `kept` is what keeps small pictures
 * alive.
 */
#include "platform/picture.h"

#include <map>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/picture_size.h"

namespace standto {
namespace {

// A button whose picture is missing can then still be pressed.
constexpr Vec2 sizeWhenMissing{64, 64};

constexpr double largestSmallArea = 512 * 512;

// Linear filtering alone shimmers below half size. Large pictures are never drawn so small, and a sheet's
// frames would bleed into each other if it were halved twice.
constexpr int levelsOfSmallPicture = 4;
constexpr int levelsOfSheet = 2;

std::map<std::string, std::weak_ptr<Picture>, std::less<>> pictures;
std::vector<std::shared_ptr<Picture>> kept;
bool decodingAhead = false;

std::vector<Pixels> decodeLevels(const std::filesystem::path& file, int count) {
    std::vector<Pixels> levels;
    std::optional<Pixels> full = Pixels::decode(file);
    if (!full) return levels;
    levels.push_back(std::move(*full));
    while (std::ssize(levels) < count) levels.push_back(levels.back().halved());
    return levels;
}

} // namespace

std::shared_ptr<Picture> Picture::named(std::string_view file) {
    const auto known = pictures.find(file);
    std::shared_ptr<Picture> picture = known != pictures.end() ? known->second.lock() : nullptr;
    if (!picture) {
        picture = std::make_shared<Picture>(std::string(file));
        // This also replaces an entry whose picture has already been freed.
        pictures[picture->file_] = picture;
        if (picture->isSmall()) kept.push_back(picture);
    }
    if (!picture->readable_) assets::reportMissing(file);
    return picture;
}

std::shared_ptr<Picture> Picture::sheetNamed(std::string_view file) {
    const std::shared_ptr<Picture> sheet = named(file);
    // Set before decoding starts, since the count is copied into the task. It also overrides the
    // four levels that a small picture gets by default.
    sheet->levelCount_ = levelsOfSheet;
    if (decodingAhead) sheet->startDecoding(std::launch::async);
    return sheet;
}

void Picture::decodeSheetsAhead() {
    decodingAhead = true;
}

void Picture::releaseAll() {
    decodingAhead = false;
    kept.clear();
    // With the expired entries gone, each lock() below yields a picture that something still
    // holds.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [file, held] : pictures) {
        const std::shared_ptr<Picture> picture = held.lock();
        // Dropping the future of a decode that runs in the background waits for it to end; a
        // deferred one is never run.
        picture->decoded_ = {};
        picture->levels_.clear();
    }
}

Picture::Picture(std::string file) : file_(std::move(file)) {
    const std::optional<Vec2> size = readPictureSize(assets::pathOf(file_));
    readable_ = size.has_value();
    size_ = size.value_or(sizeWhenMissing);
    if (isSmall()) levelCount_ = levelsOfSmallPicture;
}

std::span<const Texture> Picture::levels(Canvas& canvas) {
    startDecoding(std::launch::deferred);
    // get() leaves the future invalid, so the upload happens once. After a failed decode
    // `readable_` is false, which keeps startDecoding() from trying the file again at the next
    // draw.
    if (decoded_.valid()) {
        for (const Pixels& level : decoded_.get()) levels_.push_back(canvas.upload(level));
        readable_ = !levels_.empty();
        if (!readable_) assets::reportMissing(file_);
    }
    return levels_;
}

bool Picture::isSmall() const {
    // The area counts, not the sides: 1024 by 256 is just small enough.
    return size_.x * size_.y <= largestSmallArea;
}

void Picture::startDecoding(std::launch when) {
    if (!readable_ || !levels_.empty() || decoded_.valid()) return;
    decoded_ = std::async(when, decodeLevels, assets::pathOf(file_), levelCount_);
}

} // namespace standto
