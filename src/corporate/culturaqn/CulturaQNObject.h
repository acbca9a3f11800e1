#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the culture services send: the culture team's mail, and the culture text with its values.
namespace CulturaQNObject {

struct CulturaQNMail {
    RECORD
    FIELD(QString, cultura_email)
    FIELD(QString, cultura_asunto)
};

struct CulturaQNValoresData {
    RECORD
    FIELD(QString, titulo_cultura)
    FIELD(QString, color_valor_cultura)
    FIELD(QString, descripcion_valor)
    FIELD(QString, color_contenido)
    FIELD(QString, color_texto)
};

struct CulturaQNData {
    RECORD
    FIELD(int, status, 1)
    FIELD(QString, descripcion)
    FIELD(QList<CulturaQNValoresData>, culturas)
};

/// A value card as the screen shows it.
struct CulturaQNButtons {
    RECORD
    FIELD(int, id)
    FIELD(QString, title)
    FIELD(QString, contentText)
    FIELD(QString, botonColor)
    FIELD(QString, contentColor)
    FIELD(QString, textColor)
    FIELD(bool, isActive)
    FIELD(double, infoHeight)
};

} // namespace CulturaQNObject
