#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The four files of the second firm's culture pages.
namespace CulturaNardelObject {

struct CulturaNardelContentItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, contenido)
};

struct CreenciaData {
    RECORD
    FIELD(int, status)
    FIELD(QString, queEs)
    FIELD(QString, queCreemos)
    FIELD(QList<CulturaNardelContentItem>, creencias)
};

struct PrincipiosData {
    RECORD
    FIELD(int, status)
    FIELD(QList<CulturaNardelContentItem>, principios)
};

struct VivimosData {
    RECORD
    FIELD(int, status)
    FIELD(QList<CulturaNardelContentItem>, vivimos)
};

struct LiderazgoData {
    RECORD
    FIELD(QString, liderazgo)
};

/// A how-we-live-it entry as shown: `interval` picks its colour.
struct ItemVivimos {
    Q_GADGET
    Q_PROPERTY(QString titulo MEMBER titulo)
    Q_PROPERTY(QString contenido MEMBER contenido)
    Q_PROPERTY(int interval MEMBER interval)
public:
    QString titulo;
    QString contenido;
    int interval = 0;
};

} // namespace CulturaNardelObject
