// The linker sends the platform's calls of SDL_RenderGeometry here, so the game needs no hook for this.
#include "benchmark_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <span>
#include <vector>

#include "flow/start_up.h"
#include "platform/platform.h"
#include "platform/screen.h"

extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

namespace standto {
namespace {

struct Geometry {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;
};

void submit(const Geometry& geometry) {
    const auto& [renderer, texture, vertices, indices] = geometry;
    __real_SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                              int(indices.size()));
}

// Gets all that the platform draws.
std::function<void(const Geometry&)> interceptor = submit;

void drawStageInto(std::function<void(const Geometry&)> receiver) {
    interceptor = std::move(receiver);
    Screen::hidden().showStage();
    interceptor = submit;
}

struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices{};
    std::vector<int> indices{};
};

struct RecordedFrame {
    SDL_Renderer* renderer = nullptr;
    std::vector<Batch> batches;
};

bool isVisible(const std::array<SDL_Vertex, 3>& triangle, const SDL_Rect& clip) {
    const auto all = [&](auto is) { return std::ranges::all_of(triangle, is); };
    return !all([](SDL_Vertex v) { return (v.color.r | v.color.g | v.color.b | v.color.a) == 0; }) &&
           !all([&](SDL_Vertex v) { return v.position.x <= clip.x; }) &&
           !all([&](SDL_Vertex v) { return v.position.y <= clip.y; }) &&
           !all([&](SDL_Vertex v) { return v.position.x >= clip.x + clip.w; }) &&
           !all([&](SDL_Vertex v) { return v.position.y >= clip.y + clip.h; });
}

Batch visiblePartOf(const Geometry& geometry) {
    const auto& [renderer, texture, vertices, indices] = geometry;
    Batch batch{.texture = texture, .vertices{vertices.begin(), vertices.end()}};
    texture ? SDL_GetTextureBlendMode(texture, &batch.mode)
            : SDL_GetRenderDrawBlendMode(renderer, &batch.mode);
    SDL_RenderGetClipRect(renderer, &batch.clip);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        if (isVisible({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]},
                      batch.clip)) {
            batch.indices.insert(batch.indices.end(), &indices[i], &indices[i] + 3);
        }
    }
    return batch;
}

RecordedFrame recordFrame() {
    RecordedFrame frame;
    drawStageInto([&](const Geometry& geometry) {
        frame.renderer = geometry.renderer;
        if (Batch batch = visiblePartOf(geometry); !batch.indices.empty()) {
            frame.batches.push_back(std::move(batch));
        }
    });
    return frame;
}

void drawBare(const RecordedFrame& frame) {
    SDL_SetRenderDrawColor(frame.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(frame.renderer);
    for (const auto& [texture, mode, clip, vertices, indices] : frame.batches) {
        SDL_RenderSetClipRect(frame.renderer, &clip);
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(frame.renderer, mode);
        submit({frame.renderer, texture, vertices, indices});
    }
    SDL_RenderPresent(frame.renderer);
}

SDL_Renderer* device() {
    static SDL_Renderer* const renderer = recordFrame().renderer;
    return renderer;
}

// Reading a pixel back makes the driver finish all that it has been given.
void finishDrawing() {
    constexpr SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Millis costOf(auto draw) {
    finishDrawing();
    const std::clock_t start = std::clock();
    draw();
    finishDrawing();
    return Millis(1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
}

} // namespace

FrameCost compareFrame() {
    FrameCost cost{.game = costOf([] { Screen::hidden().showStage(); })};
    const RecordedFrame frame = recordFrame();
    cost.bare = costOf([&] { drawBare(frame); });
    for (const Batch& batch : frame.batches) cost.quads += int(batch.indices.size()) / 6;
    return cost;
}

void rehearseFrame() {
    drawStageInto([](const Geometry&) {});
}

void showFirstScreen() {
    Platform platform("Stand To");
    startGame();
    interceptor = [](const Geometry& geometry) {
        submit(geometry);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    };
    platform.run();
    std::_Exit(EXIT_SUCCESS); // closing in good order would wait for all that loads in the background
}

} // namespace standto

extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                                         const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                         int indexCount) {
    standto::interceptor(
        {renderer, texture, {vertices, std::size_t(vertexCount)}, {indices, std::size_t(indexCount)}});
    return 0;
}
