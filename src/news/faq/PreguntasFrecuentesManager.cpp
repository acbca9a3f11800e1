/*
 * Loads the whole FAQ under the loading cover and shows it as one accordion. Starting the section
 * requests the data; SetJSON parses the reply, flattens its categories into a single list, hands
 * that to the list model and lifts the cover. A failed request lifts the cover as well. The
 * isLoaded state decides whether the device back key leaves the section.
 */
#include "news/faq/PreguntasFrecuentesManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/Log.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

PreguntasFrecuentesManager::PreguntasFrecuentesManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

PreguntasFrecuentesManager::~PreguntasFrecuentesManager() = default;

void PreguntasFrecuentesManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void PreguntasFrecuentesManager::OnStarted()
{
    // No slide-in: the section stands in place, in front of the home screen, under the loading cover.
    mainInstance = MainManager::instance;
    baseX = 0;
    SceneLoader::isRotating = false;
    if (mainInstance)
        mainInstance->EnableMainCanvas(false);
    LoadData();
}

void PreguntasFrecuentesManager::LoadData()
{
    if (!loading)
        loading = GenericLoading::instance;
    if (loading)
        loading->EnableLoading(true);
    // The cover goes up before the request, so a reply or an error finds it there to lift.
    LoadJSON(PhpManager::GetPreguntasFrecuentes(0));
}

// Two categories with 3 and 2 questions become 7 entries: header, 3 questions, header, 2
// questions.
FaqObject::ZORFaqContenidoData PreguntasFrecuentesManager::Flatten(const FaqObject::PreguntasFrecuentes& data)
{
    FaqObject::ZORFaqContenidoData flat;
    for (const FaqObject::Categorias& categoria : data.faq) {
        FaqObject::FaqItem header;
        header.titulo = categoria.categoria;
        // The header's `respuesta` stays empty, and that is what SetContenido recognises a header
        // by.
        flat.faqs << header;
        for (const FaqObject::Pregunta& pregunta : categoria.preguntas) {
            FaqObject::FaqItem item;
            item.titulo = pregunta.pregunta;
            item.respuesta = pregunta.respuesta_app;
            flat.faqs << item;
        }
    }
    return flat;
}

void PreguntasFrecuentesManager::SetJSON(const QString& json)
{
    // A reply can arrive after the exit has begun; it must not rebuild the list then.
    if (IsClosing())
        return;
    // An unreadable reply becomes an empty record: the list is empty, yet it counts as loaded and
    // the cover is lifted.
    dataPreguntas = Json::Read<FaqObject::PreguntasFrecuentes>(json).value_or(FaqObject::PreguntasFrecuentes());
    m_faq.SetContenido(Flatten(dataPreguntas));
    isLoaded = true;
    if (loading)
        loading->EnableLoading(false);
}

void PreguntasFrecuentesManager::ErrorJSON()
{
    // The cover must not stay over the home screen.
    if (loading)
        loading->EnableLoading(false);
    SectionBase::ErrorJSON();
}

void PreguntasFrecuentesManager::backToMain()
{
    ExitSection(true, true);
}

void PreguntasFrecuentesManager::BackButton()
{
    // A reply that never comes would otherwise keep the user under the cover for good.
    if (!*isLoaded && !IsClosing())
        backToMain();
}

void PreguntasFrecuentesManager::Kill()
{
    // Without a main instance to give the current scene's name, the fixed name is used.
    SceneLoader::CloseScene(mainInstance ? *mainInstance->currentSceneName : QStringLiteral("PreguntasFrecuentes"));
}
