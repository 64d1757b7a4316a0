#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture placed by its centre. Without a picture it draws nothing.
class Sprite : public Node {
public:
    Sprite() { setAnchor(kAnchorCentre); }
    explicit Sprite(const std::string& frameName) : Sprite() { setSpriteFrame(frameName); }

    /// A sprite of a PNG or JPEG file; none when the file cannot be read.
    static std::shared_ptr<Sprite> fromFile(const std::string& file);

    /// The sprite takes the size of its new picture and keeps its scale.
    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame frame);
    /// Answers false, and changes nothing, when the file cannot be read.
    bool setPictureFile(const std::string& file);

    /// The name of the frame or the file; empty without a picture.
    const std::string& frameName() const { return frame_.name; }

protected:
    void draw(Canvas& canvas) override;
    const SpriteFrame& spriteFrame() const { return frame_; }

private:
    SpriteFrame frame_;
};

}  // namespace engine
