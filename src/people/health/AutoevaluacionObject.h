#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the health self-assessment's information request sends: the contacts and the address for questions.
namespace AutoevaluacionObject {

struct InfoContacto {
    RECORD
    FIELD(QString, contacto_info)
    FIELD(QString, contacto_fono)
};

struct Informativo {
    RECORD
    FIELD(QString, mail_contacto)
    FIELD(QString, info_text)
    FIELD(QList<InfoContacto>, salud_contacto)
};

struct InformativoData {
    RECORD
    FIELD(Informativo, info)
};

} // namespace AutoevaluacionObject
