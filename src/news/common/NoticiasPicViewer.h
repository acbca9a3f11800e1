#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The full-screen viewer in which a news picture is pinched and zoomed; it fades in over the detail.
class NoticiasPicViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each news detail has one")
    OWNED(GenericPanel, panel)
    STATE(QImage, photo)
    /// The photo's width over its height.
    STATE(double, aspect, 1)
    /// Off while a new picture is laid out; the zoom goes back to 1 whenever it changes.
    STATE(bool, zoomEnabled, false)
    STATE(bool, isAnimating, false)

public:
    explicit NoticiasPicViewer(QObject* parent = nullptr);

    static inline QPointer<NoticiasPicViewer> instance;
    static NoticiasPicViewer* GetInstance() { return instance; }

    /// The hidden position.
    double offsetX = 1080;

    /// Lays the picture out, then opens the viewer.
    Routine SetImage(QImage picture);
    Q_INVOKABLE void EnablePicViewer(bool tog);
    bool GetActiveState() const { return *panel.isActive; }
};
