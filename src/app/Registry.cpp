#include "app/Registry.h"

#include "engine/Scenes.h"

#include <QUrl>

namespace Registry {

void RegisterScenes(Scenes& scenes)
{
    const auto scene = [&scenes](const char* name, const char* file) {
        scenes.Register(QString::fromLatin1(name), QUrl(QString::fromLatin1(file)));
    };
    scene("Start", "qrc:/Velunda/Core/sections/Start.qml");
    scene("Login", "qrc:/Velunda/Shell/login/Login.qml");
    scene("Main", "qrc:/Velunda/Shell/home/Main.qml");
    scene("Push", "qrc:/Velunda/Shell/push/Push.qml");
}

} // namespace Registry
