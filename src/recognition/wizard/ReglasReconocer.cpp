/*
 * Checks the answers of the giving wizard and formats its names, leader lists and team options.
 * Everything is worked out from the arguments alone, with no state kept between calls. The checks
 * return the message for the first test that fails, so the order of the tests decides what the
 * user is told first; an empty string lets the step go on.
 */
#include "recognition/wizard/ReglasReconocer.h"

#include <QLocale>

namespace Reco {

QString ReglasReconocer::FaltaPasoUno(const PasoUno& s)
{
    if (!s.modalidad)
        return u"Debes ingresar Modalidad para continuar"_qs;
    if (!s.equipo)
        return u"Debes ingresar Equipo para continuar"_qs;
    if (s.equipoId == 3 && !s.empresa)
        return u"Debes ingresar una empresa para continuar"_qs;
    if (s.zelta && !s.valorZelta)
        return u"Debes ingresar Valor para continuar"_qs;
    if (s.vovev && !s.valorVovev)
        return u"Debes ingresar Vovev para continuar"_qs;
    // Team 3 is asked for a company above instead, so a group of that team passes without a
    // Gerencia.
    if (s.grupal && s.equipoId != 3 && !s.gerencia)
        return u"Debes ingresar una Gerencia para continuar"_qs;
    if (s.grupal && s.miembros < 2)
        return u"Debes ingresar al menos 2 usuarios para continuar"_qs;
    if (!s.grupal && !s.personaElegida)
        return u"Debes ingresar un usuario para continuar"_qs;
    return {};
}

QString ReglasReconocer::FaltaPasoDos(const PasoDos& s, bool primeraVersion)
{
    if (s.grupal && s.miembros < 2)
        return u"Debes ingresar al menos 2 usuarios para continuar"_qs;
    if (!s.conducta)
        return u"Debes ingresar Conducta para continuar"_qs;
    // "Argumento" is the text the comment starts with on the screen, so exactly that word counts
    // as nothing written.
    if (s.comentario.isEmpty() || s.comentario == u"Argumento")
        return u"Debes llenar el Argumento para continuar"_qs;
    if (s.lideres == 0 && (primeraVersion || s.equipoId != 3))
        return u"Debes ingresar un Jefe para continuar"_qs;
    return {};
}

QString ReglasReconocer::FaltaPrimerPasoUno(const PrimerPasoUno& s)
{
    if (!s.modalidad)
        return u"Debes ingresar Modalidad para continuar"_qs;
    if (!s.equipo)
        return u"Debes ingresar Equipo para continuar"_qs;
    if (!s.valor)
        return u"Debes ingresar Valor para continuar"_qs;
    if (s.grupal && !s.gerencia)
        return u"Debes ingresar una Gerencia para continuar"_qs;
    if (s.grupal && s.miembros < 2)
        return u"Debes ingresar al menos 2 usuarios para continuar"_qs;
    if (!s.grupal && !s.personaElegida)
        return u"Debes ingresar un usuario para continuar"_qs;
    return {};
}

int ReglasReconocer::LimiteNombre(const QString& texto)
{
    // The split keeps empty parts, so a trailing space already counts: "Ana Maria" has two parts
    // and gives 20, "Ana Maria " has three and gives 10, its own length.
    return texto.split(u' ').size() < 3 ? 20 : int(texto.size());
}

QString ReglasReconocer::Lideres(const QStringList& ids, bool externos)
{
    return ids.join(externos ? u", "_qs : u","_qs);
}

QString ReglasReconocer::Titulo(const QString& nombre)
{
    const QLocale locale;
    QString out = locale.toLower(nombre);
    bool start = true;
    for (QChar& c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Only white space opens a new word: "ANA-LUZ PAZ" becomes "Ana-luz Paz".
        start = c.isSpace();
    }
    return out;
}

QList<int> ReglasReconocer::EquiposVisibles(int cantidad, bool puedeExternos)
{
    QList<int> shown;
    // Five options with the right give 0, 1, 2; without it 0, 1.
    for (int i = 0; i < cantidad && i < 3; ++i) {
        if (i < 2 || puedeExternos)
            shown.append(i);
    }
    return shown;
}

} // namespace Reco
