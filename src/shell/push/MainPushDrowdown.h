#pragma once

#include "engine/State.h"
#include "shell/push/PushRecords.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class MainPushDrowdownButtons;

/// The list that opens under an audience button: the work places or the managements that the server sent.
class MainPushDrowdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to an audience button")
    STATE(bool, isOpen, false)
    /// The list's height on this screen.
    STATE(qreal, listHeight, baseSize)
    /// The rows in order (a row that is not shown is kept for the next reply).
    STATE(QList<QObject*>, botonList)
    STATE(int, shownCount, 0)

public:
    explicit MainPushDrowdown(QObject* parent);

    /// The list's height on a screen 1920 units tall.
    static constexpr qreal baseSize = 480;

    PushObject::PushData data;

    /// Sizes the list for a screen whose height is 1920 / `ratio`.
    void InitializeDropdown(qreal ratio);
    void EnableDrop(bool tog);
    /// Fills the rows from an audience reply (whatever it holds, under "sociedad").
    void SetData(const QString& json);
    /// A row was tapped: tells who listens and closes.
    void SendCategory(int id, const QString& t);

Q_SIGNALS:
    void OnSelectCategory(int id, const QString& name);

private:
    MainPushDrowdownButtons* Row(qsizetype index);
};
