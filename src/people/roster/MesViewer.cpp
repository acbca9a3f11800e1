#include "people/roster/MesViewer.h"

#include "people/common/PeopleLog.h"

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
            Dia dia;
            dia.letra = Letra(diaDeLaSemana);
            dia.numero = diaDelMes;
            dia.tipoTurno = rango.id_tipo;
            if (rango.rango_inicio == rango.rango_fin)
                dia.tipoDia = Single;
            else if (diaDelMes == rango.rango_inicio)
                dia.tipoDia = Inicio;
            else if (diaDelMes == rango.rango_fin)
                dia.tipoDia = Final;
            else
                dia.tipoDia = Mid;
            if (dia.tipoTurno < 1 || dia.tipoTurno > 3)
                qCDebug(lcPeople).noquote() << QStringLiteral("ha ocurrido un incoveniente refrescando el dia, las "
                                                              "variables son \ntipodia:%1\ntipoturno:%2")
                                                   .arg(dia.tipoDia)
                                                   .arg(dia.tipoTurno);
            dias << dia;
            ++diaDelMes;
            diaDeLaSemana = diaDeLaSemana % 7 + 1;
        }
    }
}

QVariantMap MesViewer::ToMap() const
{
    QVariantList cells;
    for (const Dia& dia : dias)
        cells << QVariantMap{{u"letra"_qs, dia.letra},
                             {u"numero"_qs, dia.numero},
                             {u"tipoTurno"_qs, dia.tipoTurno},
                             {u"tipoDia"_qs, static_cast<int>(dia.tipoDia)}};
    return {{u"fecha"_qs, fecha}, {u"ancho"_qs, Ancho()}, {u"dias"_qs, cells}};
}

QString MesViewer::Letra(int diaSemana)
{
    static const QString letras[] = {u"L"_qs, u"M"_qs, u"M"_qs, u"J"_qs, u"V"_qs, u"S"_qs, u"D"_qs};
    return diaSemana >= 1 && diaSemana <= 7 ? letras[diaSemana - 1] : QString();
}

QString MesViewer::Mes(int idMes)
{
    static const QString meses[] = {u"Ene"_qs, u"Feb"_qs, u"Mar"_qs, u"Abr"_qs, u"May"_qs, u"Jun"_qs,
                                    u"Jul"_qs, u"Ago"_qs, u"Sep"_qs, u"Oct"_qs, u"Nov"_qs, u"Dic"_qs};
    // A month the table does not have shows its number.
    return idMes >= 1 && idMes <= 12 ? meses[idMes - 1] : QString::number(idMes);
}
