/*
 * The notify signal of the box's text runs Follow(), which compares the text with the last
 * accepted one and either cuts the excess out or publishes `count` and `counter`. A cut changes
 * the text, so the signal brings Follow() back, and that later pass does the publishing.
 */
#include "design/CharacterLimit.h"

#include "engine/Characters.h"

#include <QQmlProperty>

CharacterLimit::CharacterLimit(QObject* parent)
    : QObject(parent)
{
    connect(this, &CharacterLimit::targetChanged, this, [this] {
        if (m_followed)
            disconnect(m_followed, nullptr, this, nullptr);
        m_followed = *target;
        // The old box's text must not be the base for judging the new one's.
        m_before.clear();
        if (m_followed)
            QQmlProperty(m_followed, QStringLiteral("text")).connectNotifySignal(this, SLOT(Follow()));
        Follow();
    });
    connect(this, &CharacterLimit::maximumChanged, this, &CharacterLimit::Follow);
}

CharacterLimit::~CharacterLimit() = default;

bool CharacterLimit::fits(const QString& text) const
{
    return *maximum <= 0 || Characters::Count(text) <= *maximum;
}

void CharacterLimit::Follow()
{
    QQuickItem* box = m_followed;
    const QString text = box ? box->property("text").toString() : QString();
    if (const auto excess = Characters::Excess(m_before, text, *maximum)) {
        // Removed by the box itself, so that its cursor and its undo keep up; it tells its new text again.
        if (!QMetaObject::invokeMethod(box, "remove", Q_ARG(int, int(excess->from)), Q_ARG(int, int(excess->to))))
            box->setProperty("text", QString(text).remove(excess->from, excess->to - excess->from));
        return;
    }
    // Reached only when nothing had to be cut, so the next edit is compared with accepted text.
    m_before = text;
    count = Characters::Count(text);
    counter = Characters::Counter(text, *maximum);
}
