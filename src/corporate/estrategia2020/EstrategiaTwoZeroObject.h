/*
 * Record types for the strategy pages: four top-level records, one for each file SetJSON reads,
 * with their list items, and the gadget that carries one initiative into the row pool.
 */
#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The four files of the second firm's strategy pages.
namespace EstrategiaTwoZeroObject {

struct EstrategiaMainData {
    RECORD
    FIELD(int, status)
    FIELD(QString, estrategia)
    FIELD(QString, mision)
};

struct InfoItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, info)
};

struct PilaresData {
    RECORD
    FIELD(int, status)
    FIELD(QString, titulo)
    FIELD(QString, contenido)
    FIELD(QList<InfoItem>, pilares)
};

struct IniciativaItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, info)
};

struct IniciativasData {
    RECORD
    FIELD(int, status)
    FIELD(QList<IniciativaItem>, iniciativas)
};

struct CulturaOrgData {
    RECORD
    FIELD(int, status)
    FIELD(QString, cultura)
    FIELD(QList<InfoItem>, aspectos)
};

/// An initiative entry as shown.
struct EstrategiaIniciativaItem {
    Q_GADGET
    Q_PROPERTY(QString titulo MEMBER titulo)
    Q_PROPERTY(QString info MEMBER info)
public:
    // SetJSON fills this type by position in braces, so titulo has to stay before info, or the two
    // texts would change places.
    QString titulo;
    QString info;
};

} // namespace EstrategiaTwoZeroObject
