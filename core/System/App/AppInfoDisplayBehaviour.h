#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Core::Engine
{

// Shows the application's version in versionText, or in the first text label under its canvas.
class AppInfoDisplayBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::TextLabel> versionText;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Quorvel::Core::Engine
