#pragma once

#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Engine/Profile/PlayerProfileRetrievedEventArgs.h"
#include "core/Online/Multiplayer/Photon/Behaviours/PhotonPersistentGameObjectSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonConfig.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneEventArgs.h"

#include <cstdint>
#include <string>

namespace Quorvel::Core::Online::Multiplayer
{

// Configures the room-service connection, starts the log-in when player one's profile arrives, services
// the client once per frame, and leaves the service when a scene outside the online flow loads. Made in
// the lobby; survives the room and game scenes.
class PhotonManager : public PhotonPersistentGameObjectSingleton<PhotonManager>
{
public:
    PhotonManager() { ReceiveUpdates(true); }

    // Set on the scene object.
    PhotonConfig config;
    // In a debug build, makes the nickname unique per running instance.
    bool localBuild = false;
    // The client's disconnect time-out in debug builds, in milliseconds.
    std::int32_t debugTimeOut = 60000;
    std::int32_t photonViewID = 999;

    const PhotonConfig& Config() const { return config; }
    const std::string& LobbySceneName() const { return lobbySceneName; }
    void LobbySceneName(std::string _name) { lobbySceneName = std::move(_name); }
    const std::string& ActiveScene() const { return activeScene; }
    void ActiveScene(std::string _scene) { activeScene = std::move(_scene); }

    bool IsLoggedIn() const;
    bool IsInARoom() const;
    std::int32_t NumberOfPlayersInRoom() const;

    void HandlePlayerProfileRetrieved(Runtime::EventSender _sender,
                                      Engine::PlayerProfileRetrievedEventArgs& _args);
    void HandleSceneLoaded(const Runtime::Scene& _scene);
    // Disconnects and destroys this manager at once: the next online scene enters the flow anew (it is
    // the new lobby) and logs in again.
    void LeaveOnlineFlow();

protected:
    void OnSingletonAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::string lobbySceneName;
    std::string activeScene;
    bool subscribed = false;
    Runtime::Ref<Engine::PlayerProfileController> playerProfileController;
    Runtime::EventCallback<Engine::PlayerProfileRetrievedEventArgs> playerProfileRetrieved{
        [this](Runtime::EventSender _sender, Engine::PlayerProfileRetrievedEventArgs& _args)
        { HandlePlayerProfileRetrieved(_sender, _args); }};
    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoaded{
        [this](Runtime::EventSender, Runtime::SceneLoadedEventArgs& _args)
        { HandleSceneLoaded(_args.scene); }};
};

} // namespace Quorvel::Core::Online::Multiplayer
