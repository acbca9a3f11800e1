#pragma once

#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// An expandable box of the strategy pages: a title button that, open, grows a little and shows its content.
class EstrategiaInfoToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A box belongs to its page")
    STATE(QString, titleText)
    STATE(QString, contentText)
    /// Open; a box is created open and closes itself when it starts.
    STATE(bool, isEnabled, true)
    STATE(double, contentAlpha, 1)
    STATE(double, buttonScale, 1.1)

public:
    explicit EstrategiaInfoToggle(QObject* parent = nullptr);

    /// The button's scale closed and open.
    static constexpr double sizeScale[2] = {1, 1.1};

    void SetText(const QString& title, const QString& content);
    void SetText(const QString& content);
    /// The box's tap: flips it.
    Q_INVOKABLE void ToggleObject();
    void ToggleObject(bool tog);
};
