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
    scene("Presencia", "qrc:/Velunda/Corporate/presencia/Presencia.qml");
    scene("360", "qrc:/Velunda/Corporate/tresesenta/TresSesenta.qml");
    scene("Cultura", "qrc:/Velunda/Corporate/cultura/Cultura.qml");
    scene("ClubNardel", "qrc:/Velunda/Corporate/clubnardel/ClubNardel.qml");
    scene("CulturaNardel", "qrc:/Velunda/Corporate/culturanardel/CulturaNardel.qml");
    scene("Estrategia2020", "qrc:/Velunda/Corporate/estrategia2020/Estrategia2020.qml");
    scene("Push", "qrc:/Velunda/Shell/push/Push.qml");
    scene("Transporte", "qrc:/Velunda/Logistics/transport/Transporte.qml");
}

} // namespace Registry
