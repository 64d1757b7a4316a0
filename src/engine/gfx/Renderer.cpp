#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <array>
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

// Sixteen bits would cut a soft gradient into bands; an ordered pattern hides the steps.
void dither(Image& image) {
    constexpr std::array<std::array<int, 4>, 4> kPattern{
        {{0, 4, 1, 5}, {6, 2, 7, 3}, {1, 5, 0, 4}, {7, 3, 6, 2}}};
    const auto raise = [](std::uint8_t& channel, int by) {
        channel = static_cast<std::uint8_t>(std::min(channel + by, 255));
    };
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, ++pixel) {
            const int step = kPattern[y % 4][x % 4];
            raise(pixel->r, step);
            raise(pixel->g, step / 2);
            raise(pixel->b, step);
        }
    }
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
    Image image = *std::exchange(texture.image_, std::nullopt);
    texture.opaque_ = image.isOpaque();
    const std::uint32_t format = storageFormat(texture);
    SDL_Texture* handle = SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    if (!handle) return log("cannot make a texture: {}", SDL_GetError());
    // A texture must not outlive its renderer, whoever holds it last.
    texture.handle_ = {handle, [keep = renderer_](SDL_Texture* old) { SDL_DestroyTexture(old); }};
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);

    const int pitch = image.width * static_cast<int>(SDL_BYTESPERPIXEL(format));
    if (format == SDL_PIXELFORMAT_ARGB8888) {
        for (Color& pixel : image.pixels) std::swap(pixel.r, pixel.b);
        SDL_UpdateTexture(handle, nullptr, image.pixels.data(), pitch);
        return;
    }
    dither(image);
    std::vector<std::uint16_t> packed(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                      image.width * 4, format, packed.data(), pitch);
    SDL_UpdateTexture(handle, nullptr, packed.data(), pitch);
}

std::uint32_t Renderer::storageFormat(const Texture& texture) const {
    static_assert(SDL_PIXELFORMAT_ARGB8888 == SDL_PIXELFORMAT_BGRA32, "little-endian only");
    std::uint32_t wanted = SDL_PIXELFORMAT_ARGB8888;
    if (texture.format_ == PixelFormat::RGBA4444) wanted = SDL_PIXELFORMAT_RGBA4444;
    if (texture.format_ == PixelFormat::RGB565 && texture.opaque_) wanted = SDL_PIXELFORMAT_RGB565;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // SDL's software renderer shows the wrong part of a 16-bit sheet when it scales a frame.
    if (info.flags & SDL_RENDERER_SOFTWARE) return SDL_PIXELFORMAT_ARGB8888;
    const std::span native(info.texture_formats, info.num_texture_formats);
    return std::ranges::count(native, wanted) > 0 ? wanted
                                                  : std::uint32_t{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace engine
