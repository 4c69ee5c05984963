#pragma once

#include <stdexcept>

namespace Runtime
{

// Thrown by a scene's builder or one of its components when the scene cannot work as built (a part it
// needs is missing). The world catches it like any exception of a component call, and then the scene
// fails: see SceneManager::SceneFailedEvent.
class SceneError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Runtime
