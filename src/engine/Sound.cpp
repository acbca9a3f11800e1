/*
 * Plays clips by address through QML SoundEffect objects, made at a clip's first audible play and
 * kept for later ones.
 */
#include "engine/Sound.h"

#include "engine/Scenes.h"
#include "engine/Settings.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

const Setting<bool> soundOn{QStringLiteral("sound.enabled"), true, QStringLiteral("Whether the app plays its sounds")};

QStringList played;
// An effect dies with its parent, the scenes object; its pointer here then reads as null and the
// next play makes a new one.
QHash<QUrl, QPointer<QObject>> effects;

QObject* effectFor(const QUrl& clip)
{
    if (QObject* known = effects.value(clip))
        return known;
    Scenes* scenes = Scenes::Instance();
    QQmlEngine* engine = scenes ? qmlEngine(scenes->Layer()) : nullptr;
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData("import QtMultimedia\nSoundEffect {}\n", QUrl());
    QObject* effect = component.create();
    if (!effect)
        return nullptr;
    effect->setParent(scenes);
    effect->setProperty("source", clip);
    effects.insert(clip, effect);
    return effect;
}

} // namespace

void Sound::Play(const QUrl& clip)
{
    // Recorded before the switch is read, so a muted clip is listed too.
    played.append(clip.toString());
    if (!*soundOn)
        return;
    if (QObject* effect = effectFor(clip))
        QMetaObject::invokeMethod(effect, "play");
}

QStringList Sound::Played()
{
    return played;
}
