#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/Image.h"

struct SDL_Texture;

namespace engine {

/// How a texture would like to be kept. The renderer grants it where it has the format natively.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

/// A picture on its way to the renderer. The pixels of a sheet are not read before a frame shows
/// them, and no pixels stay in main memory after that.
class Texture {
public:
    explicit Texture(Image image) : size_(image.size()), image_(std::move(image)) {}
    Texture(std::string sheetFile, PixelFormat format)
        : sheetFile_(std::move(sheetFile)), format_(format) {}

    /// Zero for a sheet, whose frames know their own sizes.
    Size size() const { return size_; }
    /// Null until a frame has shown it.
    SDL_Texture* handle() const { return handle_.get(); }

private:
    friend class Renderer;

    Size size_;
    std::string sheetFile_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::optional<Image> image_;
    bool uploaded_ = false;
    bool opaque_ = false;
    std::shared_ptr<SDL_Texture> handle_;  ///< Stays empty when the pixels cannot be read.
};

/// A rectangle of a texture, in pixels from its top-left corner. Without a texture it is nothing.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect area;
};

}  // namespace engine
