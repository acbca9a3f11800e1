#pragma once

#include <QString>

/// The wizard's form as one record: the choices of each step, and what the leg's page found for them, as the
/// review shows them and the send posts them. The section owns it; its steps fill it in.
struct TransporteEleccion {
    /// The fields chosen on the wizard's pages.
    struct Valores {
        QString idturno, idteam, idTramo, tramo;
        QString asiento, asientoId, horaTramo;
        QString isConexion, conexionhacia, conexionId;
        int idaregreso = 0;
    };
    /// What is being chosen on the page that is open, and what was confirmed and is sent.
    Valores prev, def;

    /// The travel day confirmed: its id and its date ("dd-MM-yyyy").
    int idDia = 0;
    QString fechaIda;

    /// The kind of transport as the review names it: "Terrestre" or "Aéreo".
    QString tipo;
    /// The chosen leg's code, the code of its capacity and the time of its return.
    QString codigoTramo, codigoCapacidad, horaVuelta;
    /// The leg's last free seat, which a flight sends: its id and its name.
    int libreId = 0, libreNombre = 0;

    /// The connecting bus: whether its question was answered and with which answer (0 "Si", 1 "No"), the ids of
    /// its city and seat, and the seat's name and time as the review shows them.
    int conexionRespondida = 0, conexionRespuesta = 0;
    int conexionCiudad = 0, conexionAsiento = 0;
    QString conexionAsientoNombre, conexionHora;
};
