// Gathers a frame's triangles, leaves out those that nothing of would be seen, and hands the rest to SDL in
// as few calls as their order allows. Its units are pixels. For use within the platform layer.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/still_pictures.h"
#include "platform/texture.h"
#include "platform/transform.h"

namespace standto {

struct Paint {
    Colour colour;
    Blend blend = Blend::normal;

    Paint faded(double alpha) const { return {colour.withAlpha(colour.a * alpha), blend}; }
};

// Whether it is SDL's software renderer, which chooses the pixels that a shape colours by rules of its own.
bool drawsInSoftware(SDL_Renderer* renderer);

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);

    Texture upload(const Pixels& pixels) const;

    void begin(Vec2 size); // all black
    void finish();         // draws the frame

    // With this on, every triangle is drawn, hidden or not, and no picture is kept or shown.
    void drawEveryPiece(bool on) { everyPiece_ = on; }

    // For when the device has lost what its render targets held.
    void forgetPictures() {
        stills_ = {};
        glowLayer_ = {};
    }

    // Nothing is drawn outside this box.
    const Bounds& clip() const { return clip_; }
    void setClip(const Bounds& box);

    // What is drawn between these, by a group of that number, is drawn from a picture while it stays the
    // same. A run within another counts as part of it.
    void beginStillRun(std::uint64_t group);
    void endStillRun();

    void fill(const Bounds& box, const Transform& transform, const Paint& paint);
    void stamp(const Texture& texture, const Bounds& source, const Bounds& box, const Transform& transform,
               const Paint& paint);

    // For other shapes: a corner's number holds until something is drawn with another texture or blend.
    int addCorner(Vec2 at, const Paint& paint);
    void addTriangle(int a, int b, int c);

private:
    SDL_BlendMode modeFor(Blend blend) const;
    SDL_Color vertexColour(const Paint& paint) const;
    void use(const Texture* texture, SDL_BlendMode mode, bool throughLayer = false);
    void usePlain(Blend blend);
    void stampWhole(const Texture& texture, const Bounds& source, const Bounds& box,
                    const Transform& transform, const Paint& paint, bool glows);
    bool floodsClip(const Bounds& box, const Transform& transform) const;
    TriangleBatch& batch() { return list_.batches[list_.batchesInUse - 1]; }
    void addQuad(const Bounds& box, const Transform& transform, const Bounds& uv, Vec2 texels,
                 const Paint& paint, bool hidesAllBeneath);
    void addCorners(const Bounds& box, const Transform& transform, const Bounds& uv, const Paint& paint,
                    int pieces);
    void addGridTriangles(int firstCorner, int pieces);

    // Hands SDL the shown triangles from `first` up to but not including `end`.
    void submit(const std::vector<bool>& shown, int first, int end);
    void submit(const TriangleBatch& batch, std::span<const int> indices);
    bool addThroughLayer(const TriangleBatch& batch, std::span<const int> indices);
    bool paint(const StillPictures::Use& use, const std::vector<bool>& shown);
    void show(const StillPictures::Use& use);
    void showTexelForPixel(const Texture& picture, const PixelBox& box, SDL_BlendMode mode, SDL_Color colour);

    SDL_Renderer* renderer_;
    std::optional<SDL_BlendMode> premultipliedMode_; // the software renderer has none
    Texture whitePixel_; // for it alone: without a texture it ignores the blend mode
    bool keepsPictures_;
    bool everyPiece_ = false;

    Bounds clip_;
    PixelBox clipPixels_;
    DrawList list_;
    int stillDepth_ = 0;
    StillPictures stills_;
    Texture glowLayer_; // for the software renderer
    std::vector<int> shownIndices_;
};

} // namespace standto
