#include "platform/still_pictures.h"

#include <algorithm>
#include <cstring>

namespace standto {
namespace {

// A picture that stood for nothing but its own opaque base would save nothing.
constexpr std::size_t fewestTriangles = 4;

// The shown triangles of a run, in order, with their numbers in the frame.
struct Strokes {
    std::vector<Stroke> strokes;
    std::vector<int> numbers;
};

Strokes strokesOf(const DrawList& list, const StillRun& run, const std::vector<bool>& shown) {
    Strokes found;
    for (const TriangleBatch& batch : list.used()) {
        const int from = std::max(run.firstTriangle, batch.firstTriangle);
        const int to = std::min(run.endTriangle, batch.firstTriangle + batch.triangles());
        for (int number = from; number < to; ++number) {
            if (!shown[number]) continue;
            found.strokes.push_back(
                {batch.serial, batch.mode, batch.clip, batch.triangle(number - batch.firstTriangle)});
            found.numbers.push_back(number);
        }
    }
    return found;
}

std::size_t sharedStart(const std::vector<Stroke>& a, const std::vector<Stroke>& b) {
    return std::size_t(std::ranges::mismatch(a, b).in1 - a.begin());
}

// The cover that the run opens with, if it opens with one whose edges fall clear of every pixel's centre.
const Cover* exactBaseOf(const DrawList& list, const Strokes& run) {
    if (run.numbers.size() < 2 || run.numbers[1] != run.numbers[0] + 1) return nullptr;
    const auto cover = std::ranges::lower_bound(list.covers, run.numbers[0], {}, &Cover::firstTriangle);
    const bool found = cover != list.covers.end() && cover->firstTriangle == run.numbers[0];
    return found && cover->isExact ? &*cover : nullptr;
}

// How many of the strokes a picture can hold: its base, and after it all that lies within the base. So the
// picture is opaque throughout, and drawing it as one opaque quad gives what drawing them would.
std::size_t picturable(const std::vector<Stroke>& strokes, std::size_t still, const Cover& base,
                       Raster raster) {
    const auto liesOnBase = [&](const Stroke& stroke) {
        return liesWithin(intersection(pixelsTouched(stroke.corners, raster), stroke.clip), base.box);
    };
    std::size_t count = 2;
    while (count < still && liesOnBase(strokes[count])) ++count;
    return count;
}

} // namespace

bool operator==(const Stroke& a, const Stroke& b) {
    return a.serial == b.serial && a.mode == b.mode && a.clip == b.clip &&
           std::memcmp(a.corners.data(), b.corners.data(), sizeof a.corners) == 0;
}

std::vector<StillPictures::Use> StillPictures::choose(SDL_Renderer* renderer, const DrawList& list,
                                                      const std::vector<bool>& shown) {
    std::vector<Use> uses;
    for (const StillRun& run : list.stillRuns) {
        Kept& kept = keptFor(run.group);
        kept.seen = true;
        if (const std::optional<Use> use = useFor(renderer, kept, list, run, shown)) uses.push_back(*use);
    }
    return uses;
}

void StillPictures::forgetUnseen() {
    std::erase_if(kept_, [](const Kept& kept) { return !kept.seen; });
    for (Kept& kept : kept_) kept.seen = false;
}

StillPictures::Kept& StillPictures::keptFor(std::uint64_t group) {
    const auto found = std::ranges::find(kept_, group, &Kept::group);
    return found != kept_.end()
               ? *found
               : kept_.emplace_back(
                     Kept{.group = group, .lastFrame = {}, .pictured = {}, .box = {}, .picture = {}});
}

std::optional<StillPictures::Use> StillPictures::useFor(SDL_Renderer* renderer, Kept& kept,
                                                        const DrawList& list, const StillRun& run,
                                                        const std::vector<bool>& shown) {
    Strokes now = strokesOf(list, run, shown);
    const std::size_t still = sharedStart(now.strokes, kept.lastFrame);
    kept.lastFrame = now.strokes;

    const std::size_t held = kept.pictured.size();
    const bool fits = kept.picture.isTargetFor(renderer, list.target.right, list.target.bottom);
    if (held > 0 && fits && sharedStart(kept.pictured, now.strokes) == held) {
        return Use{&kept.picture, kept.box, run.firstTriangle, now.numbers[held - 1], false};
    }
    kept.pictured.clear();

    const Cover* base = still >= fewestTriangles ? exactBaseOf(list, now) : nullptr;
    const std::size_t count = base ? picturable(now.strokes, still, *base, list.raster) : 0;
    if (count < fewestTriangles) return std::nullopt;
    if (!fits) kept.picture = Texture::target(renderer, list.target.right, list.target.bottom);
    if (!kept.picture.get()) return std::nullopt;

    kept.pictured.assign(now.strokes.begin(), now.strokes.begin() + std::ptrdiff_t(count));
    kept.box = base->box;
    return Use{&kept.picture, kept.box, run.firstTriangle, now.numbers[count - 1], true};
}

} // namespace standto
