#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the surveys service sends: the surveys published for the user, each with its questions.
namespace EncuestaObject {

/// One answer that a choice question offers.
struct Alternativa {
    RECORD
    FIELD(int, id_alternativa)
    FIELD(QString, texto)
};

/// One question: `tipo` 1 free text, 2 single choice, 3 multiple choice.
struct EncuestaStepData {
    RECORD
    FIELD(int, id_pregunta)
    FIELD(QString, texto_pregunta)
    FIELD(int, tipo)
    FIELD(QList<Alternativa>, alternativas)
};

/// One survey of the list: `tipo` 2 a trivia, above 2 a web page, anything else a normal survey.
struct EncuestaItemListData {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    FIELD(QString, info)
    FIELD(int, visto)
    FIELD(int, tipo)
    FIELD(QString, url)
    FIELD(QList<EncuestaStepData>, pregunta)
};

struct EncuestaListData {
    RECORD
    FIELD(int, status)
    FIELD(QList<EncuestaItemListData>, encuesta)
};

/// What the user answered to one question, as it is posted.
struct EncuestaAnswer {
    int id = 0;
    int questionType = 0;
    QString answer;
    int timeSeg = 0;
};

} // namespace EncuestaObject
