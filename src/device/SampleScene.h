#pragma once

#include <QQuickPaintedItem>

/// What the sample camera sees, drawn live while a computer without a camera has the camera open.
class SampleScene : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SampleScene(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};
