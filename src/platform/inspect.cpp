/*
 * Answers questions about the running layer by reading its state. Pictures, texts and listeners
 * come from one walk over the display tree, which prunes hidden groups and passes each node its
 * combined alpha. The focus, sounds, missing assets and live counts are fetched from the parts
 * that keep them.
 */
#include "platform/inspect.h"

#include "platform/assets.h"
#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/node.h"
#include "platform/sensor_world.h"
#include "platform/ticks.h"

namespace standto::inspect {
namespace {

// Calls `visit(node, alpha)` for all that are not hidden, bottom to top, with their groups' alphas counted
// in.
template <class Visit>
void forEachShown(const Node& node, double outerAlpha, const Visit& visit) {
    // Leaves out the children as well, whatever their own alphas.
    if (node.alpha <= 0) return;
    // A child at 0.5 in a group at 0.5 is visited with 0.25.
    const double alpha = outerAlpha * node.alpha;
    visit(node, alpha);
    for (const Node* child : node.children) forEachShown(*child, alpha, visit);
}

// Those that `nameOf` has a name for.
template <class NameOf>
std::vector<Drawn> drawn(NameOf nameOf) {
    std::vector<Drawn> found;
    forEachShown(tree::root(), 1, [&](const Node& node, double alpha) {
        // Anything as faint as `touchable` or fainter is there to be touched, not seen, such as
        // the rectangles over the keyboard's cells. It gets an empty name and drops out below.
        std::string name = alpha > touchable ? nameOf(node) : "";
        if (name.empty()) return;
        const Bounds bounds = node.self.contentBounds();
        if (overlap(bounds, contentArea)) found.push_back({std::move(name), bounds, node.self});
    });
    return found;
}

} // namespace

std::vector<Drawn> images() {
    return drawn([](const Node& node) -> std::string {
        if (const auto* image = std::get_if<Image>(&node.content)) return image->picture->file();
        if (const auto* animation = std::get_if<Animation>(&node.content)) return animation->picture().file();
        // The empty name keeps shapes, groups and texts out of the list.
        return "";
    });
}

std::vector<Drawn> texts() {
    return drawn([](const Node& node) { return node.self.words(); });
}

std::vector<Object> listeners() {
    std::vector<Object> found;
    // The combined alpha is ignored here, so touch areas too faint for the lists of drawn things
    // are still reported.
    forEachShown(tree::root(), 1, [&](const Node& node, double) {
        const bool listens = node.tapHandler || node.touchHandler;
        if (listens && overlap(node.self.contentBounds(), contentArea)) found.push_back(node.self);
    });
    return found;
}

Object focus() {
    return input::focus();
}

std::vector<std::string> takeSoundsStarted() {
    return mixer::takeSoundsStarted();
}

std::vector<std::string> missingAssets() {
    return assets::missing();
}

Live live() {
    return {.objects = tree::liveObjects(),
            .tweens = tweens::live(),
            .timers = timers::live(),
            .bodies = sensor_world::liveBodies(),
            .sounds = mixer::liveSounds()};
}

} // namespace standto::inspect
