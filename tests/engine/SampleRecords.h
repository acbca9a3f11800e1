/*
 * Declares sample records covering numbers, text, lists, nested records, an optional and raw JSON,
 * with an object that exposes one to QML.
 */
#pragma once

#include "engine/Record.h"

namespace Sample {

struct Foto {
    RECORD
    FIELD(QString, url)
    FIELD(int, ancho)
};

// `FIELD_AS` gives a field a name with a space in it, which a C++ member could not have.
struct Noticia {
    RECORD
    FIELD(int, id)
    FIELD(qint64, vistas)
    FIELD(double, nota)
    FIELD(bool, destacada)
    FIELD(QString, titulo)
    FIELD(QString, fecha, "sin fecha")
    FIELD_AS(QString, tipoTexto, "tipo texto")
    FIELD(QStringList, etiquetas)
    FIELD(QList<int>, ids, 9)
    FIELD(Foto, portada)
    FIELD(QList<Foto>, fotos)
    FIELD(std::optional<bool>, incompleta)
    FIELD(QJsonValue, extra)
    FIELD(QJsonObject, meta)
};

struct Frecuencia {
    RECORD
    FIELD(QList<int>, id_usuario)
    FIELD(QStringList, arrEpp)
};

} // namespace Sample

#include <QObject>

/// Holds a record the way a section does, for QML to read.
class NoticiaHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(Sample::Noticia noticia MEMBER noticia CONSTANT)
public:
    // The property is CONSTANT and has no change signal, so fill this before QML reads it.
    Sample::Noticia noticia;
};
