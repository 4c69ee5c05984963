/*
 * Passes a press on to the click listeners, provided the control is interactable.
 */
#include "runtime/ui/Button.h"

namespace Runtime
{

void Button::Press()
{
    if (IsInteractable())
        onClick.Invoke();
}

} // namespace Runtime
