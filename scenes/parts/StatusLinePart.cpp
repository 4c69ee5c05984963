/*
 * Builds a one-line text display under the scene's root: a canvas object that carries the
 * component composing the text, and a child object with the label it writes to.
 */
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "scenes/parts/SceneParts.h"
#include "scenes/parts/VersusStatusLabel.h"

namespace Quorvel::Game::Tessik::Scenes
{

void AddStatusLine(ComposedScene& _scene)
{
    Runtime::GameObject& canvasObject = _scene.root.CreateChild("Status");
    canvasObject.AddComponent<Runtime::Canvas>();
    canvasObject.AddComponent<Runtime::CanvasScaler>();
    Runtime::GameObject& labelObject = canvasObject.CreateChild("Label");
    labelObject.AddComponent<Runtime::RectTransform>().Place({0.5f, 1.0f}, {0.0f, -44.0f}, {1200.0f, 56.0f});
    auto& label = labelObject.AddComponent<Runtime::TextLabel>();
    label.FontSize(30.0f);
    label.Alignment(Runtime::TextAnchor::MiddleCenter);
    label.RaycastTarget(false);
    // The component writes through this reference alone and shows nothing while it is unset.
    canvasObject.AddComponent<VersusStatusLabel>().label = &label;
}

} // namespace Quorvel::Game::Tessik::Scenes
