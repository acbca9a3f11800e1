#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QPointer>

/// Gives a box the height of its text: `Reajustar` sets the box (its parent unless `target` names another) to
/// the text's preferred height, or to `minSizeY` when that is set and the text is shorter.
class TextAutoSize : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The text measured; the box itself when not set.
    Q_PROPERTY(QQuickItem* text READ text WRITE setText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY referencesChanged)
    /// The smallest height; 0 for none.
    INPUT(double, minSizeY, 0)

public:
    explicit TextAutoSize(QQuickItem* parent = nullptr);

    QQuickItem* text() const { return m_text ? m_text.data() : target(); }
    void setText(QQuickItem* item);
    QQuickItem* target() const { return m_target ? m_target.data() : parentItem(); }
    void setTarget(QQuickItem* item);

    Q_INVOKABLE void Reajustar();

Q_SIGNALS:
    void referencesChanged();

private:
    QPointer<QQuickItem> m_text;
    QPointer<QQuickItem> m_target;
};
