#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Gets the pressed item.
using PressHandler = std::function<void(Node* item)>;

/// A button, placed by its centre. It works inside a `Menu`.
class MenuItem : public Node {
public:
    explicit MenuItem(PressHandler handler);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setPressed(bool pressed);
    /// What a release inside the item does.
    virtual void activate();

protected:
    bool isPressed() const { return pressed_; }
    virtual void showState() = 0;

private:
    PressHandler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// A button of up to three pictures; the normal one stands in for any that is not given.
class MenuItemSprite : public MenuItem {
public:
    using Picture = std::shared_ptr<Sprite>;

    MenuItemSprite(const Picture& normal, const Picture& selected, const Picture& disabled,
                   PressHandler handler);
    /// A button of two picture files.
    static std::shared_ptr<MenuItemSprite> fromFiles(const std::string& normal,
                                                     const std::string& selected,
                                                     PressHandler handler);

    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selected_; }
    Sprite* disabledImage() const { return disabled_; }

private:
    Sprite* addPicture(const Picture& picture);
    void showState() final;

    Sprite* normal_;
    Sprite* selected_;
    Sprite* disabled_;
};

/// Shows one of several items, and goes on to the next before its handler runs.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(const std::vector<std::shared_ptr<MenuItem>>& states, PressHandler handler);

    std::size_t selectedIndex() const { return index_; }
    void setSelectedIndex(std::size_t index);
    void activate() override;

private:
    void showState() final;

    std::vector<MenuItem*> states_;
    std::size_t index_ = 0;
};

}  // namespace engine
