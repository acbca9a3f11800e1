#pragma once

class Scenes;

/// The one place that knows every scene of the app: the start scene first, then the login and home scenes,
/// then one for each module.
namespace Registry {
void RegisterScenes(Scenes& scenes);
}
