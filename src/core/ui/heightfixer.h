#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QList>
#include <QPointer>

/// A box whose height is that of another box plus `difference`, following it as it changes (also while it
/// animates).
class heightfixer : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightFixer)
    Q_PROPERTY(QQuickItem* reference READ reference WRITE setReference NOTIFY referencesChanged)
    INPUT(double, difference, 0)

public:
    explicit heightfixer(QQuickItem* parent = nullptr);

    QQuickItem* reference() const { return References().value(0); }
    void setReference(QQuickItem* item) { SetReference(0, item); }

    /// Sets its height from its references now.
    void Fix();

Q_SIGNALS:
    void referencesChanged();

protected:
    heightfixer(int count, QQuickItem* parent);
    QList<QQuickItem*> References() const;
    void SetReference(int index, QQuickItem* item);

private:
    QList<QPointer<QQuickItem>> m_references;
    QList<QMetaObject::Connection> m_follows;
};

/// A box whose height is the sum of five other boxes' heights plus `difference`; all five must be set.
class heightfixermultiple : public heightfixer {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightFixerMultiple)
    Q_PROPERTY(QQuickItem* reference2 READ reference2 WRITE setReference2 NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* reference3 READ reference3 WRITE setReference3 NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* reference4 READ reference4 WRITE setReference4 NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* reference5 READ reference5 WRITE setReference5 NOTIFY referencesChanged)

public:
    explicit heightfixermultiple(QQuickItem* parent = nullptr);

    QQuickItem* reference2() const { return References().value(1); }
    QQuickItem* reference3() const { return References().value(2); }
    QQuickItem* reference4() const { return References().value(3); }
    QQuickItem* reference5() const { return References().value(4); }
    void setReference2(QQuickItem* item) { SetReference(1, item); }
    void setReference3(QQuickItem* item) { SetReference(2, item); }
    void setReference4(QQuickItem* item) { SetReference(3, item); }
    void setReference5(QQuickItem* item) { SetReference(4, item); }
};
