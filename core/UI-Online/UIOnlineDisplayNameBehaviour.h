#pragma once

#include "core/Online/PlayFab/Client/PlayFabError.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/TextLabel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvel::Core::UIOnline
{

// Lets the player change their display name at the backend (Options): the name typed in nameField,
// sent by the button or Enter; statusText tells the outcome, the backend's refusal in its own words
// (3-25 printable characters, unique in the title). A new name is fetched into the profile at once.
// Offered only where the player's choice lasts: a player signed in with an account whose name the
// sign-in follows (Google) sees the name and where it comes from, with the field and button off.
class UIOnlineDisplayNameBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::InputField> nameField;
    Runtime::Ref<Runtime::Button> changeButton;
    Runtime::Ref<Runtime::TextLabel> statusText;

    void ChangeDisplayName();

protected:
    void Awake() override;
    // Each time the panel shows: the current name.
    void OnEnable() override;
    void OnDestroy() override;

private:
    static std::optional<std::string> NameSource();
    void Show(const std::string& _status);
    void HandleUpdated(const std::string& _displayName);
    void HandleRefused(const Online::PlayFabError& _error);

    std::uint32_t clickListener = 0;
    std::uint32_t submitListener = 0;
};

} // namespace Quorvel::Core::UIOnline
