#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <QPointer>

/// Re-measures a box whose content changed at run time: `Fixear` sets the box (its parent unless `target`
/// names another) to its content's height, and once more a frame later when nested boxes have laid out.
class FixerMultiFittierSizer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit FixerMultiFittierSizer(QQuickItem* parent = nullptr);

    QQuickItem* target() const { return m_target ? m_target.data() : parentItem(); }
    void setTarget(QQuickItem* item);

    Q_INVOKABLE void Fixear() { Fit(); }
    Routine Fit();

    /// The height of a box's content: its own measure where it has one, else the extent of its children.
    static double ContentHeight(QQuickItem* box);

Q_SIGNALS:
    void targetChanged();

private:
    void Apply();

    QPointer<QQuickItem> m_target;
};
