#pragma once

#include "runtime/object/GameObject.h"
#include "runtime/space/Color.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/TextAnchor.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/Toggle.h"

#include <string>

namespace Quorvel::Game::Tessik::Scenes
{

// The look of the offline screens and the few shapes they are built from. Positions are canvas
// units from the top left of the parent, y downwards, as a layout is drawn on paper.
namespace MenuKit
{

inline const Runtime::Color Background{0.09f, 0.10f, 0.13f, 1};
inline const Runtime::Color PanelColor{0.14f, 0.16f, 0.21f, 0.96f};
// For a panel over the board: nothing of the board shows through its text.
inline const Runtime::Color SolidPanelColor{0.14f, 0.16f, 0.21f, 1};
inline const Runtime::Color Accent{0.27f, 0.53f, 0.93f, 1};
inline const Runtime::Color Muted{0.30f, 0.33f, 0.40f, 1};
inline const Runtime::Color Text{0.93f, 0.94f, 0.97f, 1};
// Headings and notes: quieter than Text, yet about 6:1 against PanelColor (Muted is a fill, 1.7:1).
inline const Runtime::Color SubtleText{0.68f, 0.71f, 0.78f, 1};
inline const Runtime::Color Gold{0.95f, 0.74f, 0.22f, 1};
inline const Runtime::Color Green{0.18f, 0.78f, 0.42f, 1};
inline const Runtime::Color Red{0.89f, 0.27f, 0.27f, 1};

Runtime::RectTransform& Place(Runtime::GameObject& _object, float _x, float _y, float _width, float _height);
// A rectangle centred on its parent's centre, offset by (_x, _y) with y downwards.
Runtime::RectTransform& Centre(Runtime::GameObject& _object, float _x, float _y, float _width, float _height);
Runtime::TextLabel& Label(Runtime::GameObject& _parent, const std::string& _text, float _x, float _y,
                          float _width, float _height, float _size = 22,
                          Runtime::TextAnchor _alignment = Runtime::TextAnchor::MiddleCenter);
Runtime::Image& Panel(Runtime::GameObject& _parent, const char* _name, float _x, float _y, float _width,
                      float _height, Runtime::Color _color = PanelColor);
// A panel centred on the canvas.
Runtime::Image& CentredPanel(Runtime::GameObject& _parent, const char* _name, float _width, float _height);
Runtime::Button& MakeButton(Runtime::GameObject& _parent, const std::string& _text, float _x, float _y,
                            float _width, float _height = 48, Runtime::Color _color = Accent);
Runtime::Toggle& MakeToggle(Runtime::GameObject& _parent, const std::string& _text, float _x, float _y,
                            float _width, bool _on);
// A horizontal slider: a track, its fill up to the value and a round handle, 40 units high.
Runtime::Slider& MakeSlider(Runtime::GameObject& _parent, const char* _name, float _x, float _y,
                            float _width);

} // namespace MenuKit

} // namespace Quorvel::Game::Tessik::Scenes
