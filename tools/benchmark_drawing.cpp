// The linker sends the platform's calls of SDL_RenderGeometry here, so the game needs no hook for this.
#include "benchmark_drawing.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/start_up.h"
#include "platform/platform.h"
#include "platform/screen.h"

// Geometry calls arrive at the wrapper at the end, which hands them to a replaceable handler; the
// default one copies the triangles into a list and passes them on to SDL. To cost a frame, the
// code waits for the driver, empties the list, draws, waits again and stops the clocks, and only
// then clips the copied triangles to where they could draw and adds up their areas. The list and
// the handler are globals without a lock, so measurements must run one at a time. The area count
// can be checked by drawing shapes of known size along this same path.
extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

namespace standto {
namespace {

// The spans borrow the caller's arrays and hold only for the length of the call, so whatever must
// outlive it has to be copied.
struct Geometry {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices; // none: the vertices in threes
};

struct Point {
    double x;
    double y;
};

// A triangle cut by four lines keeps at most seven corners.
struct Polygon {
    std::array<Point, 8> corners{};
    int size = 0;
};

// Sutherland and Hodgman's clipping, by one line. `inside` is positive on the side that is kept, and varies
// linearly along an edge.
Polygon keepInside(const Polygon& polygon, auto inside) {
    Polygon kept;
    for (int i = 0; i < polygon.size; ++i) {
        const Point a = polygon.corners[i];
        const Point b = polygon.corners[(i + 1) % polygon.size];
        const double along = inside(a);
        const double to = inside(b);
        // A corner exactly on the line counts as inside.
        if (along >= 0) kept.corners[kept.size++] = a;
        // One end is negative and the other is not, so the division below cannot be by zero. With
        // 3 at one end and -1 at the other, the share is 3 / 4, and the new corner lies three
        // quarters of the way along the edge.
        if ((along < 0) != (to < 0)) {
            const double share = along / (along - to);
            kept.corners[kept.size++] = {a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)};
        }
    }
    return kept;
}

// The shoelace sum: corners (0, 0), (4, 0) and (0, 3) give 12, and so an area of 6. The sign
// depends on the winding, which the absolute value removes. A polygon with no corners gives 0.
double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (int i = 0; i < polygon.size; ++i) {
        const Point a = polygon.corners[i];
        const Point b = polygon.corners[(i + 1) % polygon.size];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

double areaWithin(const std::array<SDL_Vertex, 3>& triangle, const SDL_Rect& box) {
    Polygon polygon{.size = 3};
    for (int i = 0; i < 3; ++i) polygon.corners[i] = {triangle[i].position.x, triangle[i].position.y};
    // Each cut works on what the last one left, and a triangle wholly outside ends with an area of
    // 0. In a box of 10 by 10 at the origin, the triangle (0, 0), (20, 0), (0, 20) counts 100 of
    // its 200.
    polygon = keepInside(polygon, [&](Point p) { return p.x - box.x; });
    polygon = keepInside(polygon, [&](Point p) { return box.x + box.w - p.x; });
    polygon = keepInside(polygon, [&](Point p) { return p.y - box.y; });
    polygon = keepInside(polygon, [&](Point p) { return box.y + box.h - p.y; });
    return areaOf(polygon);
}

// Where a triangle can leave pixels now, in the coordinates of its vertices. Choosing a target sets the
// viewport to all of it and turns the clip rectangle off; the game sets neither viewport nor scale.
SDL_Rect drawableBox(SDL_Renderer* renderer) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect box{0, 0, viewport.w, viewport.h};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    // SDL also gives an empty rectangle when clipping is off, so the flag has to be asked for. A
    // clip that misses the viewport gives an empty box, in which nothing is counted.
    if (SDL_RenderIsClipEnabled(renderer) && !SDL_IntersectRect(&box, &clip, &box)) return {};
    return box;
}

// One channel above 0 at one corner is enough for the triangle to count, even where alpha is 0.
bool drawsNothing(const std::array<SDL_Vertex, 3>& triangle) {
    return std::ranges::all_of(
        triangle, [](SDL_Vertex v) { return (v.color.r | v.color.g | v.color.b | v.color.a) == 0; });
}

// What the calls of a frame drew, kept to be counted once the frame is timed: the corners in threes, and
// for each call the box that it could draw in and where its corners end.
struct Sketch {
    std::vector<SDL_Vertex> corners;
    std::vector<std::pair<SDL_Rect, std::size_t>> calls;

    void note(const Geometry& geometry) {
        const auto& [renderer, texture, vertices, indices] = geometry;
        if (indices.empty()) {
            corners.insert(corners.end(), vertices.begin(), vertices.end());
        } else {
            // Indices are resolved here, so that counting needs to know only threes: a quad of
            // four vertices and six indices is kept as six corners.
            for (int index : indices) corners.push_back(vertices[std::size_t(index)]);
        }
        // The box has to be read during the call, since the target and the clip rectangle may have
        // changed by the time the areas are counted.
        calls.emplace_back(drawableBox(renderer), corners.size());
    }

    double pixels() const {
        double sum = 0;
        std::size_t i = 0;
        for (const auto& [box, end] : calls) {
            for (; i + 3 <= end; i += 3) {
                const std::array triangle{corners[i], corners[i + 1], corners[i + 2]};
                if (!drawsNothing(triangle)) sum += areaWithin(triangle, box);
            }
            // Steps over one or two corners left at the end of a call, so that the next call
            // starts on its own first corner. After a call of seven, the loop stops at 6 and this
            // moves on to 7.
            i = end;
        }
        return sum;
    }

    // Clearing a vector keeps its capacity, so later frames seldom have to allocate while the
    // clocks run.
    void clear() {
        corners.clear();
        calls.clear();
    }
};

Sketch sketch;

void submit(const Geometry& geometry) {
    const auto& [renderer, texture, vertices, indices] = geometry;
    // The __real_ name reaches SDL's own function; the plain name would come back to the wrapper
    // and recurse.
    __real_SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()),
                              indices.empty() ? nullptr : indices.data(), int(indices.size()));
}

void sketchAndSubmit(const Geometry& geometry) {
    sketch.note(geometry);
    submit(geometry);
}

// Gets all that the platform draws.
std::function<void(const Geometry&)> interceptor = sketchAndSubmit;

SDL_Renderer* device() {
    return Screen::hidden().device();
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Reading a pixel back makes the driver finish all that it has been given for the target.
void finishDrawing() {
    constexpr SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// The triangles are counted once the clocks have stopped.
FrameCost costOf(double area, auto draw) {
    // Work left over from earlier would otherwise be charged to this frame.
    finishDrawing();
    sketch.clear();
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t start = std::clock();
    draw();
    // Drivers may queue work and return at once, so the clocks are read only after this second
    // wait.
    finishDrawing();
    const Millis processor(1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
    const Millis wall = std::chrono::steady_clock::now() - wallStart;
    // Dividing by the frame's own area makes sizes comparable: a frame covered twice over gives 2
    // at any size.
    return {sketch.pixels() / area, processor, wall};
}

SdlOwner<SDL_Texture> makeTexture(Vec2 size, SDL_TextureAccess access,
                                  Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    SdlOwner<SDL_Texture> texture(SDL_CreateTexture(device(), format, access, int(size.x), int(size.y)));
    if (!texture) fail("Cannot make a texture");
    return texture;
}

// Opaque, and not all of one colour, so that no driver could take a short cut with it.
SdlOwner<SDL_Texture> makeBarePicture() {
    constexpr int width = int(contentWidth);
    constexpr int height = int(contentHeight);
    std::vector<Uint32> pixels(std::size_t(width * height));
    for (int y = 0; y < height; ++y) {
        // The product can carry into the top byte once x ^ y reaches 255, but the OR keeps that
        // byte at 0xff. On a little-endian machine it is the alpha of RGBA32.
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y * width + x)] = 0xff000000u | Uint32(x ^ y) * 0x010203u;
    }
    SdlOwner<SDL_Texture> picture = makeTexture(contentSize, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), width * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    return picture;
}

constexpr SDL_Color opaqueWhite{255, 255, 255, 255};

void drawTriangle(Point a, Point b, Point c, SDL_Color colour = opaqueWhite) {
    const SDL_Vertex vertices[] = {{{float(a.x), float(a.y)}, colour, {}},
                                   {{float(b.x), float(b.y)}, colour, {}},
                                   {{float(c.x), float(c.y)}, colour, {}}};
    SDL_SetRenderDrawBlendMode(device(), SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(device(), nullptr, vertices, 3, nullptr, 0);
}

// The two triangles share the diagonal from top right to bottom left without overlapping, so
// together they count the box once.
void drawQuad(const Bounds& box, SDL_Color colour = opaqueWhite) {
    drawTriangle({box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, colour);
    drawTriangle({box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}, colour);
}

struct KnownShape {
    const char* what;
    double windowAreas;
    std::function<void()> draw;
};

} // namespace

DrawingTarget::DrawingTarget(Vec2 size) : size_(size) {
    // At the window's own size there is no texture, and drawing goes to the window, which must be
    // the current target already.
    if (size == contentSize) return;
    // Of the window's pixel format, by which the software renderer chooses how to blend.
    texture_ =
        makeTexture(size, SDL_TEXTUREACCESS_TARGET, SDL_GetWindowPixelFormat(SDL_RenderGetWindow(device())));
    if (SDL_SetRenderTarget(device(), texture_.get()) != 0) fail("Cannot draw on a texture");
}

// This runs before the members are destroyed, so the texture is no longer the target when it is
// released. It always goes back to the window, so these objects must not be nested.
DrawingTarget::~DrawingTarget() {
    SDL_SetRenderTarget(device(), nullptr);
}

FrameCost DrawingTarget::drawStage() const {
    return costOf(size_.x * size_.y, [] { Screen::hidden().showStage(); });
}

FrameCost DrawingTarget::drawBare() const {
    // Made on the first call and outside the timed part, then reused.
    if (!picture_) picture_ = makeBarePicture();
    return costOf(size_.x * size_.y, [this] {
        SDL_RenderSetClipRect(device(), nullptr);
        SDL_SetRenderDrawColor(device(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(device());
        SDL_RenderCopy(device(), picture_.get(), nullptr, nullptr);
        SDL_RenderPresent(device());
    });
}

std::string rendererName() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device(), &info) != 0) fail("Cannot name the renderer");
    return info.name;
}

void checkAreaCount() {
    constexpr double width = contentWidth;
    constexpr double height = contentHeight;
    const SdlOwner<SDL_Texture> quarter = makeTexture(contentSize * 0.5, SDL_TEXTUREACCESS_TARGET);
    const KnownShape shapes[] = {
        {"a rectangle over the whole window", 1,
         [] {
             drawQuad({0, 0, width, height});
         }},
        {"a rectangle half off the window", 0.5,
         [] {
             drawQuad({width / 2, 0, width * 1.5, height});
         }},
        {"a triangle round the whole window", 1,
         [] {
             // The long side passes exactly through the window's bottom right corner, so the
             // window just fits. The triangle's area is 8 windows, of which clipping must leave 1.
             drawTriangle({-width, -height}, {3 * width, -height}, {-width, 3 * height});
         }},
        {"a diamond on the window's corner, a quarter of it inside", 200.0 * 200 / 2 / (width * height),
         [] {
             // Only the triangle (0, 0), (200, 0), (0, 200) is inside, which is 20000 pixels.
             drawTriangle({-200, 0}, {0, -200}, {200, 0});
             drawTriangle({-200, 0}, {200, 0}, {0, 200});
         }},
        {"a triangle cut by the clip rectangle", 3.0 / 8,
         [] {
             const SDL_Rect leftHalf{0, 0, int(width / 2), int(height)};
             SDL_RenderSetClipRect(device(), &leftHalf);
             // The whole triangle is half the window. The clip removes the tip right of the
             // middle, which is an eighth, and leaves three eighths.
             drawTriangle({0, 0}, {width, 0}, {0, height});
             SDL_RenderSetClipRect(device(), nullptr);
         }},
        {"a rectangle over the whole window, and again within a clip rectangle of half of it", 1.5,
         [] {
             drawQuad({0, 0, width, height});
             const SDL_Rect topHalf{0, 0, int(width), int(height / 2)};
             SDL_RenderSetClipRect(device(), &topHalf);
             // The clip is off again before the count, so this comes to 1.5 only if each call kept
             // its own box.
             drawQuad({0, 0, width, height});
             SDL_RenderSetClipRect(device(), nullptr);
         }},
        {"a rectangle of colour 0", 0,
         [] {
             drawQuad({0, 0, width, height}, {0, 0, 0, 0});
         }},
        {"a rectangle on a texture of a quarter of the window's area, which has no clip", 0.25,
         [&] {
             const SDL_Rect corner{0, 0, 10, 10};
             // Set on the window, this clip must not carry over to the texture, or 100 pixels
             // would be counted instead of the whole texture.
             SDL_RenderSetClipRect(device(), &corner);
             SDL_SetRenderTarget(device(), quarter.get());
             drawQuad({-width, -height, 2 * width, 2 * height});
             SDL_SetRenderTarget(device(), nullptr); // which gives the window its clip again
             SDL_RenderSetClipRect(device(), nullptr);
         }},
    };
    for (const auto& [what, windowAreas, draw] : shapes) {
        const double counted = costOf(width * height, draw).windowAreas;
        // At 1136 by 640 this allows less than one pixel of error.
        if (std::abs(counted - windowAreas) > 1e-6) {
            throw std::runtime_error("The window-areas of " + std::string(what) + " were counted as " +
                                     std::to_string(counted) + ", not " + std::to_string(windowAreas));
        }
    }
}

void rehearseFrame() {
    interceptor = [](const Geometry&) {};
    Screen::hidden().showStage();
    // Without this, later frames would submit no geometry and count as 0.
    interceptor = sketchAndSubmit;
}

void showFirstScreen() {
    Platform platform("Stand To");
    startGame();
    interceptor = [](const Geometry& geometry) {
        submit(geometry);
        // The event only joins SDL's queue, so the drawing under way carries on after it.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    };
    platform.run();
    // Skips destructors, that of the platform included. The status of 0 tells the waiting
    // benchmark that the game started.
    std::_Exit(EXIT_SUCCESS); // closing in good order would wait for all that loads in the background
}

} // namespace standto

extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                                         const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                         int indexCount) {
    // Null indices become an empty span whatever their count says, which is how the rest of the
    // code knows to take the vertices in order.
    standto::interceptor({renderer,
                          texture,
                          {vertices, std::size_t(vertexCount)},
                          {indices, indices ? std::size_t(indexCount) : 0}});
    return 0;
}
