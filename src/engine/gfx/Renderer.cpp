/*
 * Turns a draw list into SDL calls, mapping design positions, whose y grows upward, to output
 * pixels, whose y grows downward. A draw measures the output, has unread sheets decoded, then
 * paints the quads in list order, each clipped to the visible picture. Textures are made on first
 * use, one for each source rectangle, and kept in the Texture itself. The measures stay until the
 * next draw, and readPixels and toDesign rely on them.
 */
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <span>
#include <utility>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Viewport.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Halves go up for negative values too: -1.5 gives -1, where std::round would give -2.
// Neighbouring positions thus round alike on both sides of zero.
int nearest(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}

SDL_Rect wholePixels(const Rect& rect) {
    return {nearest(rect.origin.x), nearest(rect.origin.y), nearest(rect.size.width),
            nearest(rect.size.height)};
}

}  // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    measureOutput();
}

void Renderer::draw(const DrawList& list) {
    measureOutput();
    readNewSheets(list);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    // Clips are cut to this area, so whatever the quads hold, the bars around it stay black.
    const SDL_Rect picture = toPixels(visible_);
    for (const Quad& quad : list) {
        SDL_Rect clip = toPixels(quad.clip.value_or(visible_));
        // A quad that is clipped away is skipped before partFor, so it costs no texture.
        if (!SDL_IntersectRect(&clip, &picture, &clip)) continue;
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        drawQuad(quad);
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

Image Renderer::readPixels() const {
    const SDL_Rect area = toPixels(visible_);
    Image image{area.w, area.h, Image::Pixels(static_cast<std::size_t>(area.w) * area.h)};
    SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         area.w * 4);
    return image;
}

// This goes through partFor, which makes a missing part and keeps even an empty one. The sheet
// must therefore have been read by a draw before.
SDL_Texture* Renderer::handleOf(const Quad& quad) {
    return quad.texture ? partFor(quad).handle.get() : nullptr;
}

Vec2 Renderer::toDesign(Vec2 fraction) const {
    // Undoes toPixels step by step: margin off, zoom out, y turned over. With a margin of (100,
    // 0), a zoom of 1.5 and a visible top left of (0, 400), the middle of an 800 by 600 output is
    // (300, 300) in the picture and (200, 200) in the design.
    const Vec2 pixels = Vec2{fraction.x * output_.width, fraction.y * output_.height} - margin_;
    return {visible_.left() + pixels.x / zoom_, visible_.top() - pixels.y / zoom_};
}

void Renderer::measureOutput() {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    output_ = {static_cast<float>(width), static_cast<float>(height)};
    visible_ = visibleRect();
    // The smaller ratio wins, so that the whole visible part fits. For 400 by 400 in an output of
    // 800 by 600 the ratios are 2 and 1.5; at 1.5 the picture is 600 wide.
    zoom_ = std::min(output_.width / visible_.size.width, output_.height / visible_.size.height);
    margin_ = output_.centre() - visible_.size.centre() * zoom_;
}

SDL_Rect Renderer::toPixels(const Rect& design) const {
    // SDL wants the top-left corner, so y is measured down from the visible top to the top of the
    // rectangle.
    const Vec2 corner{design.left() - visible_.left(), visible_.top() - design.top()};
    return wholePixels(
        {margin_ + corner * zoom_, {design.size.width * zoom_, design.size.height * zoom_}});
}

void Renderer::drawQuad(const Quad& quad) {
    const SDL_Rect target = toPixels(quad.target);
    const auto [r, g, b, a] = quad.color;
    if (SDL_RectEmpty(&target)) return;
    if (!quad.texture) {
        SDL_SetRenderDrawColor(renderer_.get(), r, g, b, a);
        SDL_RenderFillRect(renderer_.get(), &target);
        return;
    }
    const Texture::Part& part = partFor(quad);
    SDL_Texture* texture = part.handle.get();
    if (!texture) return;
    // An opaque, unrotated quad replaces what lies under it, so blending can be left out.
    const bool covers = part.opaque && a == 255 && quad.rotation == 0;
    // Mode and tint belong to the SDL texture, which several quads may share, so they are set anew
    // for each copy.
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyEx(renderer_.get(), texture, nullptr, &target, quad.rotation, nullptr,
                     SDL_FLIP_NONE);
}

// A new screen brings several sheets at once, and inflating them is most of what it costs, so they
// are inflated side by side.
void Renderer::readNewSheets(const DrawList& list) {
    // The plain pointer holds because the list's quads own their textures until the readings are
    // done.
    struct Reading {
        Texture* texture;
        std::string file;
        std::future<std::optional<Image>> image;
    };
    std::vector<Reading> readings;
    for (const Quad& quad : list) {
        if (!quad.texture || quad.texture->sheetFile_.empty()) continue;
        // Taking the name away lets later quads and later draws pass over this sheet, even if it
        // then fails to decode.
        const std::string file = std::exchange(quad.texture->sheetFile_, {});
        // The file name is copied because the task outlives this pass of the loop. Tasks only read
        // and decode; textures and the set of missing files are changed by the calling thread, in
        // the loop below.
        const auto read = [file, &assets = files()] {
            return Image::decodeSheet(assets.read(file).value_or(""));
        };
        readings.push_back({quad.texture.get(), file, std::async(std::launch::async, read)});
    }
    for (auto& [texture, file, image] : readings) {
        texture->image_ = image.get().value_or(Image{});
        if (texture->image_.pixels.empty()) files().reportMissing(file);
    }
}

const Texture::Part& Renderer::partFor(const Quad& quad) {
    Texture& texture = *quad.texture;
    SDL_Rect area = wholePixels(quad.source);
    // The key is the rounded rectangle before it is cut to the image, so equal requests meet the
    // same entry. The entry stays when nothing can be uploaded, so a failure is not tried again on
    // each frame.
    const auto [entry, isNew] = texture.parts_.try_emplace({area.x, area.y, area.w, area.h});
    const SDL_Rect whole{0, 0, texture.image_.width, texture.image_.height};
    if (isNew && SDL_IntersectRect(&area, &whole, &area))
        entry->second =
            upload(texture.image_.cropped(area.x, area.y, area.w, area.h), texture.format_);
    return entry->second;
}

Texture::Part Renderer::upload(const Image& image, PixelFormat wanted) {
    const bool opaque = image.isOpaque();
    const std::uint32_t format = storageFormat(wanted, opaque);
    SDL_Texture* handle = SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    if (!handle) {
        log("cannot make a texture: {}", SDL_GetError());
        return {};
    }
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);

    // Ten pixels get 40 bytes a row, though a 16-bit format fills only 20 of them. Conversion and
    // update must be told the same pitch.
    const int pitch = image.width * 4;  // Room enough for any format.
    Image::Pixels converted(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch,
                      format, converted.data(), pitch);
    SDL_UpdateTexture(handle, nullptr, converted.data(), pitch);
    // A texture must not outlive its renderer, whoever holds it last.
    return {{handle, [keep = renderer_](SDL_Texture* old) { SDL_DestroyTexture(old); }}, opaque};
}

std::uint32_t Renderer::storageFormat(PixelFormat wanted, bool opaque) const {
    // Zeroed, so that a failed query shows no flags and no formats and ends in the RGBA32
    // fallback.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // The software renderer is quick only in this format, and mis-scales 16-bit frames.
    if (info.flags & SDL_RENDERER_SOFTWARE) return SDL_PIXELFORMAT_ARGB8888;

    for (const std::uint32_t native : std::span(info.texture_formats, info.num_texture_formats)) {
        if (native == SDL_PIXELFORMAT_RGBA4444 && wanted == PixelFormat::RGBA4444) return native;
        // RGB565 has no alpha, so a picture with any transparency cannot be kept in it.
        if (native == SDL_PIXELFORMAT_RGB565 && wanted == PixelFormat::RGB565 && opaque)
            return native;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace engine
