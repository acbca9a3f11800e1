#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A module tile of the composer's second step: what the alert is about.
class PushSectionListButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles belong to the push-alert composer")
    STATE(int, id, -1)
    STATE(int, index, -1)
    STATE(QString, moduloName)
    /// The name as a tile shows it.
    STATE(QString, caption)
    STATE(QString, icon)
    /// The module's picture from the server; null until it has arrived (the tile shows its glyph).
    STATE(QImage, rawImage)
    STATE(bool, isSelected, false)

public:
    /// The push sender, to which a tile's tap goes.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void SelectMakeSection(int s, const QString& t) = 0;
    };

    PushSectionListButton(Host* manager, QObject* parent);

    void SetDataWS(int idx, int i, const QString& t, const QString& image);
    /// The tile's tap.
    Q_INVOKABLE void SelectButton();
    void MarkSelectButton(bool tog) { isSelected = tog; }
    int GetID() const { return *id; }

private:
    Routine ImageModule(QString image);

    Host* m_manager;
};
