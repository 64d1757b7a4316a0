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
    uploadNewTextures(list);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    const SDL_Rect picture = toPixels(visible_);
    for (const Quad& quad : list) {
        SDL_Rect clip = toPixels(quad.clip.value_or(visible_));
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
    Image image{area.w, area.h, std::vector<Color>(static_cast<std::size_t>(area.w) * area.h)};
    SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         area.w * 4);
    return image;
}

Vec2 Renderer::toDesign(Vec2 fraction) const {
    const Vec2 pixels = Vec2{fraction.x * output_.width, fraction.y * output_.height} - margin_;
    return {visible_.left() + pixels.x / zoom_, visible_.top() - pixels.y / zoom_};
}

void Renderer::measureOutput() {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    output_ = {static_cast<float>(width), static_cast<float>(height)};
    visible_ = visibleRect();
    zoom_ = std::min(output_.width / visible_.size.width, output_.height / visible_.size.height);
    margin_ = output_.centre() - visible_.size.centre() * zoom_;
}

SDL_Rect Renderer::toPixels(const Rect& design) const {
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
    SDL_Texture* texture = quad.texture->handle_.get();
    if (!texture) return;
    const bool covers = quad.texture->opaque_ && a == 255 && quad.rotation == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const SDL_Rect source = wholePixels(quad.source);
    SDL_RenderCopyEx(renderer_.get(), texture, &source, &target, quad.rotation, nullptr,
                     SDL_FLIP_NONE);
}

// A new screen brings several sheets at once, and inflating them is most of what it costs, so they
// are inflated side by side.
void Renderer::uploadNewTextures(const DrawList& list) {
    std::vector<std::pair<Texture*, std::future<std::optional<Image>>>> sheets;
    for (const Quad& quad : list) {
        Texture* texture = quad.texture.get();
        if (!texture || std::exchange(texture->uploaded_, true)) continue;
        if (texture->image_) {
            upload(*texture);
            continue;
        }
        sheets.emplace_back(texture, std::async(std::launch::async, Image::decodeSheet,
                                                files().read(texture->sheetFile_).value_or("")));
    }
    for (auto& [texture, image] : sheets) {
        texture->image_ = image.get();
        if (texture->image_)
            upload(*texture);
        else
            files().reportMissing(texture->sheetFile_);
    }
}

void Renderer::upload(Texture& texture) {
    const Image image = *std::exchange(texture.image_, std::nullopt);
    texture.opaque_ = image.isOpaque();
    const std::uint32_t format = storageFormat(texture);
    SDL_Texture* handle = SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    if (!handle) return log("cannot make a texture: {}", SDL_GetError());
    // A texture must not outlive its renderer, whoever holds it last.
    texture.handle_ = {handle, [keep = renderer_](SDL_Texture* old) { SDL_DestroyTexture(old); }};
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);

    // Every pass over a sheet shows in the time of a scene change.
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(handle, nullptr, image.pixels.data(), image.width * 4);
        return;
    }
    const int pitch = image.width * static_cast<int>(SDL_BYTESPERPIXEL(format));
    std::vector<std::byte> converted(static_cast<std::size_t>(pitch) * image.height);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                      image.width * 4, format, converted.data(), pitch);
    SDL_UpdateTexture(handle, nullptr, converted.data(), pitch);
}

std::uint32_t Renderer::storageFormat(const Texture& texture) const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // The software renderer is quick only in this format, and mis-scales frames of 16-bit sheets.
    if (info.flags & SDL_RENDERER_SOFTWARE) return SDL_PIXELFORMAT_ARGB8888;

    for (const std::uint32_t native : std::span(info.texture_formats, info.num_texture_formats)) {
        if (native == SDL_PIXELFORMAT_RGBA4444 && texture.format_ == PixelFormat::RGBA4444) return native;
        if (native == SDL_PIXELFORMAT_RGB565 && texture.format_ == PixelFormat::RGB565 && texture.opaque_) return native;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace engine
