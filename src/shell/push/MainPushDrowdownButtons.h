#pragma once

#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One row of an audience list: a work place or a management, or (id 0 or below) all of them.
class MainPushDrowdownButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their audience list")
    STATE(int, id, -1)
    STATE(QString, buttonName)
    STATE(bool, shown, false)

public:
    explicit MainPushDrowdownButtons(QObject* dropDown);

    /// Shows the entry `i` named `n`.
    void SetData(int i, const QString& n);
    /// The row's tap: hands its entry to the list.
    Q_INVOKABLE void SendData();
    void Hide() { shown = false; }

Q_SIGNALS:
    /// The row was tapped: its entry goes to the list.
    void chosen(int id, const QString& name);
};
