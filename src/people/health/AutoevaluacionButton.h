#pragma once

#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AutoevaluacionInfoArea;

/// One answer button of a question of the health self-assessment: on or off, and it tells its question.
class AutoevaluacionButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A button belongs to its question")
    STATE(QString, text)
    STATE(bool, isOn, false)

public:
    AutoevaluacionButton(const QString& caption, AutoevaluacionInfoArea* area, int place);
    ~AutoevaluacionButton() override;

    AutoevaluacionInfoArea* infoArea = nullptr;
    int index = 0;
    bool isSet = false;

    /// The button's tap.
    Q_INVOKABLE void TouchButton() { SetButton(!*isOn, true); }
    /// Switches the button; with `touch` its question learns of it.
    void SetButton(bool on, bool touch);
};
