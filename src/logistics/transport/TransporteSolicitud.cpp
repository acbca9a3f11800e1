/*
 * Turns the rows of an existing request into the texts that its panel shows. Mostrar stores the
 * rows and writes a first version of the lines, then Ajustar rewrites them by number of legs, kind
 * of trip and connection. The first row is the outbound leg and goes to the data_posted texts; the
 * second is the return and goes to packInfoSolicitada. Ids later reads the stored rows to name the
 * request to cancel.
 */
#include "logistics/transport/TransporteSolicitud.h"

using namespace TransporteObject;

TransporteSolicitud::TransporteSolicitud(QObject* parent)
    : QObject(parent)
{
}

// The list must hold at least one row, as the first is read without a check.
void TransporteSolicitud::Mostrar(const losversolicitud& lista)
{
    m_lista = lista;
    const varversolicitud& r0 = lista.solicitud[0];
    panelSolicitudexistente = true;
    data_posted_turno = r0.nombre_turno;
    data_posted_team = r0.nombre_team;
    data_posted_diaviaje = u"<b>Fecha: </b>"_qs + r0.fecha_formato;
    // A type other than 2 or 3 leaves the name empty.
    data_posted_tipoviaje = r0.id_tipo_viaje_fk == 2 ? u"Terrestre"_qs
        : r0.id_tipo_viaje_fk == 3                   ? u"Aéreo"_qs
                                                     : QString();
    // The return's slots: 0 leg, 1 seat, 2 time, 4 connection, 5 date.
    QStringList p(6);
    // Rows after the second are not shown.
    solicitudLegs = lista.solicitud.size() >= 2 ? 2 : 1;
    if (lista.solicitud.size() >= 2) {
        const varversolicitud& r1 = lista.solicitud[1];
        p[0] = r1.inicio + u'/' + r1.destino;
        p[1] = u"<b>Asiento: </b>"_qs + r1.asiento;
        p[2] = u"<b>Hora: </b>"_qs + r1.hora;
    }
    data_posted_tramo = u"<b>Tramo: </b>"_qs + r0.inicio + u'/' + r0.destino;
    data_posted_hora = u"<b>Hora: </b>"_qs + r0.hora;
    data_posted_conexion =
        r0.bus_conexion == 1 ? u"<b>Bus conexión: </b>"_qs + r0.ciudad : u"<b>Bus conexión: </b>No"_qs;
    // Without a connection both seat lines are blanked; Ajustar puts them back for land trips.
    if (r0.bus_conexion == 0) {
        data_posted_asiento = QString();
        p[1].clear();
    }
    packInfoSolicitada = p;

    // Built before Ajustar runs, so the subtitle keeps its connection part even where Ajustar
    // blanks that line.
    const QString sub = *data_posted_tramo + u" -- "_qs + *data_posted_conexion;
    subtitle_terrestre = r0.id_tipo_viaje_fk == 2 ? sub : QString();
    subtitle_aereo = r0.id_tipo_viaje_fk == 3 ? sub : QString();
    // Ajustar starts from the stored slots, so packInfoSolicitada has to be set first.
    Ajustar();
}

// One row gives "12", two give "12,13", none an empty string.
QString TransporteSolicitud::Ids() const
{
    const QList<varversolicitud>& rows = m_lista.solicitud;
    if (rows.size() == 1)
        return QString::number(rows[0].id_solicitud);
    if (rows.size() >= 2)
        return QString::number(rows[0].id_solicitud) + u',' + QString::number(rows[1].id_solicitud);
    return {};
}

void TransporteSolicitud::Ajustar()
{
    const losversolicitud& lista = m_lista;
    if (lista.solicitud.isEmpty())
        return;
    const varversolicitud& r0 = lista.solicitud[0];
    QStringList p = *packInfoSolicitada;
    if (lista.solicitud.size() == 1) {
        if (r0.id_tipo_viaje_fk == 2) {
            data_posted_conexion = QString();
            // Land trips show the seat number from asiento_principal.
            data_posted_asiento = u"<b>Asiento: </b>"_qs + QString::number(r0.asiento_principal);
        } else if (r0.id_tipo_viaje_fk == 3 && r0.bus_conexion == 0) {
            data_posted_conexion = QString();
            data_posted_asiento = QString();
            data_posted_hora = u"<b>Hora: </b>"_qs + r0.hora;
        } else if (r0.id_tipo_viaje_fk == 3) {
            data_posted_conexion = u"<b>Conexión: </b>"_qs + r0.ciudad;
            data_posted_asiento = u"<b>Asiento: </b>"_qs + QString::number(r0.asiento_principal);
            data_posted_hora = u"<b>Hora: </b>"_qs + r0.hora;
        }
        p[4].clear();
    } else {
        const varversolicitud& r1 = lista.solicitud[1];
        // Writes the return's date and labelled leg, replacing the bare leg from Mostrar.
        const auto heading = [&] {
            p[5] = u"<b>Fecha :</b>"_qs + r1.fecha_formato;
            p[0] = u"<b>Tramo :</b>"_qs + r1.inicio + u'/' + r1.destino;
        };
        if (r1.id_tipo_viaje_fk == 2) {
            data_posted_conexion = QString();
            data_posted_asiento = u"<b>Asiento: </b>"_qs + QString::number(r0.asiento_principal);
            heading();
            p[1] = u"<b>Asiento: </b>"_qs + QString::number(r1.asiento_principal);
            p[4].clear();
        } else if (r0.id_tipo_viaje_fk == 3 && r0.bus_conexion == 0) {
            data_posted_conexion = QString();
            data_posted_asiento = QString();
            data_posted_hora = u"<b>Hora: </b>"_qs + r0.hora;
            p[4].clear();
            heading();
        } else if (r0.id_tipo_viaje_fk == 3) {
            data_posted_conexion = u"<b>Conexión: </b>"_qs + r0.ciudad;
            data_posted_asiento = u"<b>Asiento: </b>"_qs + r0.asiento;
            data_posted_hora = u"<b>Hora: </b>"_qs + r0.hora;
            heading();
            p[1] = u"<b>Asiento: </b>"_qs + r1.asiento;
            // The return's connection line names the city of the outbound row.
            p[4] = u"<b>Conexión :</b>"_qs + r0.ciudad;
        }
    }
    packInfoSolicitada = p;
}
