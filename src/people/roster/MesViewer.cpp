/*
 * Turns the ranges of one month into day cells and packs them into a map for QML. Two counters,
 * the day and the weekday, run on across the ranges while InstanciarDias adds cells. It has to run
 * before ToMap, whose width comes from the day counter it leaves behind.
 */
#include "people/roster/MesViewer.h"

#include "people/common/PeopleLog.h"

#include <QMetaEnum>
#include <QVariantMap>

void MesViewer::InstanciarDias(const CalendarioTurnos::MesTurno& mes)
{
    dias.clear();
    diaDelMes = 1;
    diaDeLaSemana = mes.dia_semana_inicio;
    fecha = Mes(mes.id_mes) + u' ' + mes.nombre_year;
    for (const CalendarioTurnos::Rango& rango : mes.rangos) {
        // A range past the strip's last cell stops at it.
        while (diaDelMes <= rango.rango_fin && diaDelMes <= MaxDias) {
            TipoDia forma = Mid;
            if (rango.rango_inicio == rango.rango_fin)
                forma = Single;
            else if (diaDelMes == rango.rango_inicio)
                forma = Inicio;
            else if (diaDelMes == rango.rango_fin)
                forma = Final;
            Dia dia;
            dia.RefrescarDia(Letra(diaDeLaSemana), diaDelMes, forma, rango.id_tipo);
            dias << dia;
            ++diaDelMes;
            // Wraps after Sunday: 3 gives 4, and 7 gives 1.
            diaDeLaSemana = diaDeLaSemana % 7 + 1;
        }
    }
}

void MesViewer::Dia::RefrescarDia(const QString& letraDia, int numeroDia, TipoDia forma, int turno)
{
    letra = letraDia;
    numero = numeroDia;
    tipoDia = forma;
    tipoTurno = turno;
    if (turno < static_cast<int>(TipoTurno::Dia) || turno > static_cast<int>(TipoTurno::Descanso))
        qCDebug(lcPeople).noquote() << QStringLiteral("ha ocurrido un incoveniente refrescando el dia, las "
                                                      "variables son \ntipodia:%1\ntipoturno:%2")
                                           .arg(forma)
                                           .arg(turno);
}

QVariantMap MesViewer::ToMap() const
{
    QVariantList cells;
    for (const Dia& dia : dias)
        cells << QVariantMap{{u"letra"_qs, dia.letra},
                             {u"numero"_qs, dia.numero},
                             {u"tipoTurno"_qs, dia.tipoTurno},
                             {u"tipoDia"_qs, static_cast<int>(dia.tipoDia)}};
    // After 30 days the counter stands at 31, so the width is 31 * 28 = 868.
    return {{u"fecha"_qs, fecha}, {u"ancho"_qs, Ancho()}, {u"dias"_qs, cells}};
}

QString MesViewer::Letra(int diaSemana)
{
    using CalendarioTurnos::Dias;
    // The bounds keep out 0, which would find Null and show an "N".
    const char* name = diaSemana >= 1 && diaSemana <= 7 ? QMetaEnum::fromType<Dias>().valueToKey(diaSemana) : nullptr;
    return name ? QString::fromLatin1(name).left(1) : QString();
}

QString MesViewer::Mes(int idMes)
{
    using CalendarioTurnos::Meses;
    // Here too 0 is kept out, so it shows as "0" and not as "Nul"; 9 gives "Sep".
    const char* name = idMes >= 1 && idMes <= 12 ? QMetaEnum::fromType<Meses>().valueToKey(idMes) : nullptr;
    // A month the table does not have shows its number.
    return name ? QString::fromLatin1(name).left(3) : QString::number(idMes);
}
