#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The 360 page's file: an introduction and its pillar cards.
namespace ThreeSixZeroObject {

struct PilarData {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, color)
    FIELD(QString, descripcion)
    FIELD(QString, colorDescripcion)
};

struct ThreeSixZeroData {
    RECORD
    FIELD(int, status)
    FIELD(QString, descripcion)
    FIELD(QString, pretitulo)
    FIELD(QList<PilarData>, pilares)
};

/// A card as shown: its content area's height moves between 0 and `infoScaleY`.
struct PilarButton {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString preTitulo MEMBER preTitulo)
    Q_PROPERTY(QString titulo MEMBER titulo)
    Q_PROPERTY(QString descripcion MEMBER descripcion)
    Q_PROPERTY(QString buttonColor MEMBER buttonColor)
    Q_PROPERTY(QString contentColor MEMBER contentColor)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(double infoHeight MEMBER infoHeight)
public:
    int id = 0;
    QString preTitulo;
    QString titulo;
    QString descripcion;
    QString buttonColor;
    QString contentColor;
    bool isActive = false;
    double infoHeight = 0;
};

} // namespace ThreeSixZeroObject
