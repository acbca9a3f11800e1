#pragma once

#include "core/ui/Pooler.h"
#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class PushManager;

/// One audience button of the composer, with the list that opens under it (none for everybody).
class MainPushButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the push-alert composer")
    STATE(QString, label)
    /// "base", "selected", "unused" or "disabled".
    STATE(QString, tone, QStringLiteral("base"))
    STATE(bool, interactable, true)
    STATE(bool, isPressed, false)
    STATE(bool, listOpen, false)
    OWNED(Pooler, rows)

public:
    MainPushButtons(int id, QString firstName, PushManager* manager);

    const int id;
    const QString firstName;

    Q_INVOKABLE void PressButton();
    /// A row of its list was tapped.
    Q_INVOKABLE void SendCategory(int i, const QString& t);
    void EnableButton(bool tog, bool canBeUsed);
    void OpenBotonList(bool tog);
    void DisablePressed();
    /// Fills its list from an audience reply.
    void SetData(const QString& json);

private:
    PushManager* m_manager;
};
