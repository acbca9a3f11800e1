/*
 * Fills the scene table that the app navigates by: each entry ties a scene name to the QML file
 * that shows it. A small local helper turns both literals into Qt types and passes them to
 * Scenes::Register, one call for each scene. Nothing is loaded or checked here. The function keeps
 * no state of its own, so the result lives wholly in the Scenes object it is given.
 */
#include "app/Registry.h"

#include "engine/Scenes.h"

#include <QUrl>

namespace Registry {

// Names and paths are plain strings to the compiler, so a misspelt one still builds. When a QML
// file moves, its path here must move with it.
void RegisterScenes(Scenes& scenes)
{
    // Latin-1 reads one byte as one character, so keep both literals to ASCII: in a UTF-8 source
    // an ñ takes two bytes and would come out as two wrong characters.
    const auto scene = [&scenes](const char* name, const char* file) {
        scenes.Register(QString::fromLatin1(name), QUrl(QString::fromLatin1(file)));
    };
    // The qrc scheme points into Qt's resource system, not at a folder on disk, so each path must
    // match a resource path exactly, including upper and lower case.
    scene("Start", "qrc:/Velunda/Core/sections/Start.qml");
    scene("Login", "qrc:/Velunda/Shell/login/Login.qml");
    scene("Main", "qrc:/Velunda/Shell/home/Main.qml");
    scene("GenericIFrame", "qrc:/Velunda/Core/web/GenericIFrame.qml");
    scene("Noticias", "qrc:/Velunda/News/noticias/Noticias.qml");
    scene("Muro", "qrc:/Velunda/Social/wall/Muro.qml");
    scene("TV", "qrc:/Velunda/News/tv/TV.qml");
    scene("ZOR", "qrc:/Velunda/News/zor/ZOR.qml");
    scene("PreguntasFrecuentes", "qrc:/Velunda/News/faq/PreguntasFrecuentes.qml");
    scene("Profile", "qrc:/Velunda/Shell/profile/Profile.qml");
    scene("Resultados", "qrc:/Velunda/Corporate/resultados/Resultados.qml");
    scene("BienestarQN", "qrc:/Velunda/Corporate/bienestar/Bienestar.qml");
    scene("Nosotros", "qrc:/Velunda/Corporate/nosotros/Nosotros.qml");
    scene("Presencia", "qrc:/Velunda/Corporate/presencia/Presencia.qml");
    // The name need not match the file: this scene is looked up as "360" while its file is
    // TresSesenta.qml. Renaming one does not rename the other.
    scene("360", "qrc:/Velunda/Corporate/tresesenta/TresSesenta.qml");
    scene("Cultura", "qrc:/Velunda/Corporate/cultura/Cultura.qml");
    scene("ClubNardel", "qrc:/Velunda/Corporate/clubnardel/ClubNardel.qml");
    scene("CulturaNardel", "qrc:/Velunda/Corporate/culturanardel/CulturaNardel.qml");
    scene("Estrategia2020", "qrc:/Velunda/Corporate/estrategia2020/Estrategia2020.qml");
    scene("BeneficiosQN", "qrc:/Velunda/Corporate/beneficios/BeneficiosQN.qml");
    scene("Becas", "qrc:/Velunda/Corporate/beneficios/Becas.qml");
    scene("QuienesSomos", "qrc:/Velunda/Corporate/quienessomos/QuienesSomos.qml");
    scene("CulturaQN", "qrc:/Velunda/Corporate/culturaqn/CulturaQN.qml");
    scene("Vovev", "qrc:/Velunda/Corporate/vovev/Vovev.qml");
    scene("EstrategiaCorporativa", "qrc:/Velunda/Corporate/estrategia/EstrategiaCorporativa.qml");
    scene("Cabanyas", "qrc:/Velunda/Corporate/cabanyas/Cabanyas.qml");
    scene("Push", "qrc:/Velunda/Shell/push/Push.qml");
    scene("Contactos", "qrc:/Velunda/People/contacts/Contactos.qml");
    scene("CalendarioTurnos", "qrc:/Velunda/People/roster/CalendarioTurnos.qml");
    scene("Seguridad", "qrc:/Velunda/People/safety/Seguridad.qml");
    scene("Actividades", "qrc:/Velunda/People/activities/Actividades.qml");
    scene("Encuesta", "qrc:/Velunda/People/surveys/Encuesta.qml");
    scene("AutoevaluacionSalud", "qrc:/Velunda/People/health/AutoevaluacionSalud.qml");
    scene("QNVota", "qrc:/Velunda/People/vote/QNVota.qml");
    scene("DesafioAusteridadQN", "qrc:/Velunda/People/challenge/DesafioAusteridadQN.qml");
    scene("Transporte", "qrc:/Velunda/Logistics/transport/Transporte.qml");
    scene("Chat", "qrc:/Velunda/Social/chat/Chat.qml");
    scene("Cumpleanyos", "qrc:/Velunda/People/birthdays/Cumpleanyos.qml");
    scene("Hoteleria", "qrc:/Velunda/Logistics/lodging/Hoteleria.qml");
    scene("Desayunos", "qrc:/Velunda/Logistics/pages/Desayunos.qml");
    scene("LibroDeQuejas", "qrc:/Velunda/Logistics/pages/LibroDeQuejas.qml");
    scene("Bazar", "qrc:/Velunda/Social/market/Bazar.qml");
    scene("ReconocimientoZELTA", "qrc:/Velunda/Recognition/section/ReconocimientoZELTA.qml");
    scene("EPP", "qrc:/Velunda/Equipment/epp/EPP.qml");
    scene("RopaCorporativa", "qrc:/Velunda/Equipment/clothing/RopaCorporativa.qml");
    scene("Galeria", "qrc:/Velunda/Social/gallery/Galeria.qml");
}

} // namespace Registry
