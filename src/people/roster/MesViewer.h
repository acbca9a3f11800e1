#pragma once

#include "people/roster/CalendarioTurnosObject.h"

#include <QList>
#include <QString>
#include <QVariantList>

/// One month strip of the roster: its label and a cell for each drawn day, coloured by the kind of shift and
/// shaped to show where a run starts, goes on and ends.
class MesViewer {
public:
    /// The shape of a day's backgrounds.
    enum TipoDia { Inicio = 0, Mid = 1, Final = 2, Single = 3 };
    /// The strip's day cells: enough for the longest month.
    static constexpr int MaxDias = 31;
    /// Reference width of one day; the strip is one more wide than the days drawn.
    static constexpr int AnchoDia = 28;

    /// One day cell: its weekday letter and number, its shape, and its kind of shift (the server's `id_tipo`).
    struct Dia {
        enum class TipoTurno { Dia = 1, Noche = 2, Descanso = 3 };

        QString letra;
        int numero = 0;
        int tipoTurno = static_cast<int>(TipoTurno::Dia);
        TipoDia tipoDia = Single;

        /// Draws the cell; a kind of shift that has no colour is kept, and logged.
        void RefrescarDia(const QString& letra, int numero, TipoDia tipoDia, int tipoTurno);
    };

    QString fecha;
    QList<Dia> dias;
    /// The next day to draw, one past the last drawn.
    int diaDelMes = 1;
    int diaDeLaSemana = 1;

    /// Draws the month: the ranges as one run from day 1 on, whatever their own first day.
    void InstanciarDias(const CalendarioTurnos::MesTurno& mes);
    int Ancho() const { return diaDelMes * AnchoDia; }
    QVariantMap ToMap() const;

    static QString Letra(int diaSemana);
    static QString Mes(int idMes);
};
