/*
 * Sends a typed name to the backend and reports each stage in a status label. The button and the
 * field's submit event both lead to ChangeDisplayName, which checks the log-in and then the name's
 * source before sending; the reply ends in HandleUpdated or HandleRefused. The listener ids taken
 * in Awake are kept for OnDestroy, because the callbacks capture this object.
 */
#include "core/UI-Online/UIOnlineDisplayNameBehaviour.h"

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/PlayFabLoginBehaviour.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"

namespace Quorvel::Core::UIOnline
{

void UIOnlineDisplayNameBehaviour::Awake()
{
    if (auto* button = changeButton.Get())
    {
        clickListener = button->onClick.AddListener([this] { ChangeDisplayName(); });
    }
    if (auto* field = nameField.Get())
    {
        submitListener = field->onSubmit.AddListener([this](const std::string&) { ChangeDisplayName(); });
    }
}

void UIOnlineDisplayNameBehaviour::OnEnable()
{
    const auto* playerOne = Online::PlayerOneOnlineManager::Instance();
    // Without a loaded profile the field keeps the text it had.
    if (auto* field = nameField.Get(); field && playerOne && playerOne->OnlinePlayerProfile())
    {
        field->Text(playerOne->OnlinePlayerProfile()->DisplayName);
    }
    // A name that the sign-in brings back to the account's at every start is not the player's to
    // change: a change would hold only until the next start.
    const auto source = NameSource();
    if (auto* field = nameField.Get())
        field->Interactable(!source);
    if (auto* button = changeButton.Get())
        button->Interactable(!source);
    // With no source this writes an empty text, which clears the outcome of an earlier change when
    // the panel is shown again.
    Show(source ? "Your online name follows " + *source : std::string());
}

// Without a log-in behaviour there is no source either, so the name counts as the player's to
// change.
std::optional<std::string> UIOnlineDisplayNameBehaviour::NameSource()
{
    const auto* login = Online::PlayFabLoginBehaviour::Instance();
    return login ? login->DisplayNameSource() : std::nullopt;
}

void UIOnlineDisplayNameBehaviour::OnDestroy()
{
    // An id of 0 means that Awake added no listener.
    if (auto* button = changeButton.Get(); button && clickListener != 0)
    {
        button->onClick.RemoveListener(clickListener);
    }
    if (auto* field = nameField.Get(); field && submitListener != 0)
    {
        field->onSubmit.RemoveListener(submitListener);
    }
}

void UIOnlineDisplayNameBehaviour::Show(const std::string& _status)
{
    if (auto* status = statusText.Get())
    {
        status->Text(_status);
    }
}

void UIOnlineDisplayNameBehaviour::ChangeDisplayName()
{
    auto* field = nameField.Get();
    if (field == nullptr)
    {
        return;
    }
    if (!Online::PlayFabClientAPI::IsClientLoggedIn())
    {
        Show("Sign in first (the log-in button on the main menu)");
        return;
    }
    // Asked again here, because the field and button were set when the panel was shown and the
    // sign-in may have changed since.
    if (const auto source = NameSource())
    {
        Show("Your online name follows " + *source);
        return;
    }
    Show("Changing...");
    Online::PlayFabClientAPI::CallFor(
        *this, Online::PlayFabClientAPI::Operation::UpdateUserTitleDisplayName,
        {{"DisplayName", field->Text()}},
        [this](const nlohmann::json& _result) { HandleUpdated(_result.value("DisplayName", std::string())); },
        [this](const Online::PlayFabError& _error) { HandleRefused(_error); });
}

// The name shown is the one in the reply, not the one in the field, which the player may have
// edited while the request ran.
void UIOnlineDisplayNameBehaviour::HandleUpdated(const std::string& _displayName)
{
    Show("Your name is now " + _displayName);
    if (auto* playerOne = Online::PlayerOneOnlineManager::Instance())
    {
        playerOne->RetrieveOnlinePlayerProfile();
    }
}

void UIOnlineDisplayNameBehaviour::HandleRefused(const Online::PlayFabError& _error)
{
    // Each reason is added with its field's name: the message "Invalid input" with the reasons
    // "too short" and "taken" for DisplayName becomes "Invalid input (DisplayName too short)
    // (DisplayName taken)".
    std::string words = _error.ErrorMessage();
    for (const auto& [field, reasons] : _error.ErrorDetails())
        for (const auto& reason : reasons)
            words += " (" + field + " " + reason + ")";
    Show(words);
}

} // namespace Quorvel::Core::UIOnline
