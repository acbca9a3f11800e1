#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>
#include <QStringList>

/// What the question services send: one category's questions, and the whole FAQ grouped by category.
namespace FaqObject {

/// One question with its answer; an entry without answer is a header where the list is told so.
struct FaqItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, respuesta)
    FIELD(QString, img)
    FIELD(int, resol_ancho)
    FIELD(int, resol_alto)
};

struct ZORFaqContenidoData {
    RECORD
    FIELD(QList<FaqItem>, faqs)
};

struct Pregunta {
    RECORD
    FIELD(QString, pregunta)
    FIELD(QString, respuesta_app)
    FIELD(QString, color)
};

struct Categorias {
    RECORD
    FIELD(int, id)
    FIELD(QString, categoria)
    FIELD(QString, color)
    FIELD(QList<Pregunta>, preguntas)
};

struct PreguntasFrecuentes {
    RECORD
    FIELD(QString, descripcion)
    FIELD(QList<Categorias>, faq)
};

/// The plain question list: questions and answers in two lists of the same order.
struct PlayerInfo {
    RECORD
    FIELD(QStringList, pregunta)
    FIELD(QStringList, respuesta)

public:
    /// The list in a reply; empty when the reply cannot be read.
    static PlayerInfo CreateFromJSON(const QString& json)
    {
        return Json::Read<PlayerInfo>(json).value_or(PlayerInfo());
    }
};

} // namespace FaqObject
