#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Reco {

/// The rules of the giving screens that need no screen: what step 1 and step 2 ask for before they let the user
/// go on, who may be recognised, how long a name may get and how the named leaders travel.
struct ReglasReconocer {
    /// What step 1 holds when its continue button is tapped.
    struct PasoUno {
        bool grupal = false;
        /// Modality and team answered with a real option.
        bool modalidad = false;
        bool equipo = false;
        int equipoId = 0;
        /// A contractor company was found and chosen.
        bool empresa = false;
        bool zelta = false;
        bool vovev = false;
        bool valorZelta = false;
        bool valorVovev = false;
        bool gerencia = false;
        int miembros = 0;
        /// A result row was picked (not merely listed).
        bool personaElegida = false;
    };
    /// The first missing choice of step 1, or nothing.
    static QString FaltaPasoUno(const PasoUno& s);

    /// What step 2 holds when its confirm button is tapped.
    struct PasoDos {
        bool grupal = false;
        int miembros = 0;
        bool conducta = false;
        QString comentario;
        int lideres = 0;
        int equipoId = 0;
    };
    /// The first missing choice of step 2, or nothing. The first form of the wizard asks for a leader whatever
    /// the team.
    static QString FaltaPasoDos(const PasoDos& s, bool primeraVersion = false);

    /// What the first form of step 1 holds.
    struct PrimerPasoUno {
        bool grupal = false;
        bool modalidad = false;
        bool equipo = false;
        bool valor = false;
        bool gerencia = false;
        int miembros = 0;
        bool personaElegida = false;
    };
    static QString FaltaPrimerPasoUno(const PrimerPasoUno& s);

    /// A person may be recognised by someone of at least their level.
    static bool PuedeReconocer(int nivelPersona, int nivelUsuario) { return nivelPersona < nivelUsuario + 1; }

    /// The most characters the person field takes: 20 while it holds fewer than three words, then no more.
    static int LimiteNombre(const QString& texto);

    /// The leaders named on a recognition: bosses of contractors join with ", ", chosen leaders with ",".
    static QString Lideres(const QStringList& ids, bool externos);

    /// A name as a row shows it: each word capitalised, the rest in lower case.
    static QString Titulo(const QString& nombre);

    /// The positions of the team options shown: the first two always, the third with the right to recognise
    /// contractors, none after.
    static QList<int> EquiposVisibles(int cantidad, bool puedeExternos);
};

} // namespace Reco
