#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"

// The engine's words that every screen is written in.
namespace tavicard {

namespace actions = engine::actions;

using engine::Action;
using engine::Align;
using engine::Color;
using engine::KeyCode;
using engine::Label;
using engine::LabelStyle;
using engine::LayerColor;
using engine::make;
using engine::Menu;
using engine::MenuItem;
using engine::MenuItems;
using engine::Node;
using engine::PixelFormat;
using engine::PressHandler;
using engine::Rect;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::TableView;
using engine::Vec2;
using engine::VerticalAlign;

}  // namespace tavicard
