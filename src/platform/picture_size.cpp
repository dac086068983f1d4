#include "platform/picture_size.h"

#include <fstream>

namespace standto {
namespace {

constexpr unsigned pngSignature = 0x8950;
constexpr unsigned jpegSignature = 0xFFD8;
constexpr double longestSide = 16384; // no graphics card takes more, so the header must be damaged

unsigned readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xFF);
    return value;
}

Vec2 pngSize(std::istream& file) {
    file.seekg(16);
    const double width = readBigEndian(file, 4);
    const double height = readBigEndian(file, 4);
    return {width, height};
}

// The three exceptions are tables, which share the range of the frame markers.
bool startsFrame(unsigned marker) {
    return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

Vec2 jpegSize(std::istream& file) {
    while (file && !startsFrame(readBigEndian(file, 2))) {
        const std::streamoff segmentLength = readBigEndian(file, 2); // counts its own two bytes
        file.seekg(segmentLength - 2, std::ios::cur);
    }
    file.ignore(3); // the length and the precision
    const double height = readBigEndian(file, 2);
    const double width = readBigEndian(file, 2);
    return {width, height};
}

} // namespace

std::optional<Vec2> readPictureSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const unsigned signature = readBigEndian(stream, 2);
    if (signature != pngSignature && signature != jpegSignature) return std::nullopt;
    const Vec2 size = signature == pngSignature ? pngSize(stream) : jpegSize(stream);
    const bool plausible = size.x > 0 && size.y > 0 && size.x <= longestSide && size.y <= longestSide;
    return stream && plausible ? std::optional(size) : std::nullopt;
}

} // namespace standto
