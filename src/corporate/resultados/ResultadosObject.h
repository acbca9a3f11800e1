#pragma once

#include "engine/Record.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

/// What the results service sends: the tab names, the months with results and a month's results.
namespace ResultadosObject {

struct TitlesData {
    RECORD
    FIELD(QStringList, buttonTitles)
    FIELD(QStringList, genericNames)
};

struct ResultadosMeses {
    RECORD
    FIELD(int, anio)
    FIELD(int, mes)
};

struct ResultadosMesesData {
    RECORD
    FIELD(QString, titulo)
    FIELD(QList<ResultadosMeses>, meses)
};

struct Resultado {
    RECORD
    FIELD(QString, titulo_resultado)
    FIELD(int, id_resultado)
    FIELD(QString, codigo)
    FIELD(QString, real_resultado)
    FIELD(QString, presupuesto_resultado)
    FIELD(QString, promedio_actual)
    FIELD(QString, fecha_diario_indice)
    FIELD(QString, color_real)
    FIELD(QString, color_propuesto)
    FIELD(QString, color_promedio)

public:
    /// Filled after reading: transparent black while the text is empty or unreadable.
    QColor color_real_convert{0, 0, 0, 0};
    QColor color_propuesto_convert{0, 0, 0, 0};
    QColor color_promedio_convert{0, 0, 0, 0};
};

struct ResultadosData {
    RECORD
    FIELD(QList<Resultado>, resultados)
};

} // namespace ResultadosObject
