#pragma once

#include "engine/Component.h"
#include "shell/login/LoginManager.h"

/// Stands in for the home screen: once it is up it sends the login screen away, as the home screen does.
class HomeReady : public Component {
    Q_OBJECT
public:
    using Component::Component;

protected:
    void OnStarted() override { LoginManager::CloseLoginFromMain(); }
};
