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
    scene("GenericIFrame", "qrc:/Velunda/Core/web/GenericIFrame.qml");
    scene("Noticias", "qrc:/Velunda/News/noticias/Noticias.qml");
    scene("Profile", "qrc:/Velunda/Shell/profile/Profile.qml");
}

} // namespace Registry
