#include "platform/sound_length.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace standto {
namespace {

using Bytes = std::string_view;
using ReadNumber = std::uint32_t (*)(Bytes);

// The headers of all three formats lie well within this much of the file's start.
constexpr std::size_t headSize = 4096;

// Cut short, or empty, where it would run off the end.
Bytes slice(Bytes bytes, std::size_t start, std::size_t count = Bytes::npos) {
    return bytes.substr(std::min(start, bytes.size()), count);
}

std::uint32_t bigEndian(Bytes bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

std::uint32_t littleEndian(Bytes bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

std::string readHead(const std::filesystem::path& file, std::streamoff start = 0) {
    std::string head(headSize, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(start).read(head.data(), std::ssize(head));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    return head;
}

std::optional<Millis> lengthOf(double amount, double perSecond) {
    if (amount <= 0 || perSecond <= 0) return std::nullopt;
    return std::chrono::duration<double>(amount / perSecond);
}

struct Chunk {
    std::uint32_t size = 0;
    Bytes start;
};

// Wav and aiff are both a row of named chunks, and differ in their byte order.
Chunk findChunk(Bytes head, Bytes name, ReadNumber readNumber) {
    for (Bytes rest = slice(head, 12); !rest.empty();) {
        const Chunk chunk{readNumber(slice(rest, 4, 4)), slice(rest, 8)};
        if (rest.starts_with(name)) return chunk;
        rest = slice(chunk.start, std::size_t{chunk.size} + chunk.size % 2);
    }
    return {};
}

std::optional<Millis> wavLength(Bytes head) {
    const std::uint32_t bytesPerSecond =
        littleEndian(slice(findChunk(head, "fmt ", littleEndian).start, 8, 4));
    return lengthOf(findChunk(head, "data", littleEndian).size, bytesPerSecond);
}

std::optional<Millis> aiffLength(Bytes head) {
    const Bytes common = findChunk(head, "COMM", bigEndian).start;
    // The rate is an 80-bit float, of whose mantissa the top 32 bits are plenty.
    const int exponent = static_cast<int>(bigEndian(slice(common, 8, 2))) - 16383;
    const double rate = std::ldexp(bigEndian(slice(common, 10, 4)), exponent - 31);
    return lengthOf(bigEndian(slice(common, 2, 4)), rate);
}

// The size of the ID3 tag that may come before an mp3's first frame. It is written seven bits to a byte.
std::streamoff tagSize(Bytes head) {
    if (!head.starts_with("ID3")) return 0;
    std::streamoff size = 0;
    for (const char byte : slice(head, 6, 4)) size = size << 7 | (byte & 0x7f);
    return size + 10;
}

// The silence that the encoder put before and after the sound, which the decoder takes off again.
std::uint32_t paddingSamples(Bytes summary) {
    const std::uint32_t delayAndPadding = bigEndian(slice(summary, 141, 3));
    return (delayAndPadding >> 12) + (delayAndPadding & 0xfff);
}

// MPEG-1 layer III, which is every mp3 from 32 to 48 kHz.
std::optional<Millis> mp3Length(Bytes frame, std::uintmax_t bytesOfFrames) {
    constexpr std::array rates{44100, 48000, 32000, 0};
    constexpr std::array kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr double samplesPerFrame = 1152;

    const std::uint32_t header = bigEndian(slice(frame, 0, 4));
    if ((header & 0xfffe0000) != 0xfffa0000) return std::nullopt;

    // An encoder may give the first frame over to a summary. Without one the bit rate is constant.
    const bool mono = (header >> 6 & 3) == 3;
    const Bytes summary = slice(frame, mono ? 21 : 36);
    if (!summary.starts_with("Xing") && !summary.starts_with("Info")) {
        return lengthOf(static_cast<double>(bytesOfFrames) * 8, kilobits[header >> 12 & 15] * 1000);
    }
    const double samples = bigEndian(slice(summary, 8, 4)) * samplesPerFrame - paddingSamples(summary);
    return lengthOf(samples, rates[header >> 10 & 3]);
}

} // namespace

std::optional<Millis> soundLength(const std::filesystem::path& file) {
    std::error_code notAPlainFile;
    const std::uintmax_t size = std::filesystem::file_size(file, notAPlainFile);
    if (notAPlainFile) return std::nullopt;

    const std::string head = readHead(file);
    if (head.starts_with("RIFF")) return wavLength(head);
    if (head.starts_with("FORM")) return aiffLength(head);
    const std::streamoff firstFrame = tagSize(head);
    return mp3Length(readHead(file, firstFrame), size - static_cast<std::uintmax_t>(firstFrame));
}

} // namespace standto
