/*
 * Flattens the categories of an election into display rows and keeps the marks beside them. Each
 * candidate remembers its row number, which links a tap to the candidate and the changed mark back
 * to the row. The marks, their count and the displayed rows change together in Push, and the
 * marked ids are read out for sending.
 */
#include "people/vote/QNVotaCandidatoManager.h"

#include "people/common/PeopleLog.h"

#include <QStringList>

using namespace QNVotaObject;

QNVotaCandidatoManager::QNVotaCandidatoManager(QObject* parent)
    : QObject(parent)
{
}

QNVotaCandidatoManager::~QNVotaCandidatoManager() = default;

void QNVotaCandidatoManager::SetData(const QList<QNVotaCandidatosCategoria>& categorias, int maximum)
{
    maximoRespuestas = maximum;
    countRespuestas = 0;
    candidatoList.clear();
    QList<QVariantMap> list;
    for (int c = 0; c < categorias.size(); ++c) {
        if (c > 0)
            list.append({{u"kind"_qs, u"separador"_qs},
                         {u"titulo"_qs, QString()},
                         {u"cargo"_qs, QString()},
                         {u"isTog"_qs, false}});
        list.append({{u"kind"_qs, u"categoria"_qs},
                     {u"titulo"_qs, categorias[c].candidato_titulo},
                     {u"cargo"_qs, QString()},
                     {u"isTog"_qs, false}});
        const auto& candidatos = categorias[c].candidatos;
        for (int i = 0; i < candidatos.size(); ++i) {
            const QNVotaCandidatos& candidato = candidatos[i];
            Candidato row;
            // Taken before the append, so it equals the row's final position. Two categories of
            // two candidates give title 0, candidates 1 and 2, separator 3, title 4, candidates 5
            // and 6.
            row.row = static_cast<int>(list.size());
            row.index = i;
            row.idCandidato = candidato.id_candidato;
            row.idUsuario = candidato.id_usuario;
            candidatoList.append(row);
            list.append({{u"kind"_qs, u"candidato"_qs},
                         {u"titulo"_qs,
                          QStringLiteral("%1 %2 %3")
                              .arg(candidato.nombre_usuario, candidato.apellido_paterno, candidato.apellido_materno)
                              .simplified()},
                         {u"cargo"_qs, candidato.nombre_cargo},
                         {u"isTog"_qs, false}});
        }
    }
    rows.Set(list);
    candidateCount = static_cast<int>(candidatoList.size());
}

// Separator and title rows match no candidate, so a tap on them falls through the loop without
// effect.
void QNVotaCandidatoManager::Push(int row)
{
    for (Candidato& candidato : candidatoList) {
        if (candidato.row != row)
            continue;
        // The limit stops only new marks. With a maximum of 2 and two marked, a third tap is
        // ignored, but a marked candidate can still be unmarked to free a place.
        if (!candidato.isTog && *countRespuestas >= *maximoRespuestas)
            return;
        candidato.isTog = !candidato.isTog;
        countRespuestas = *countRespuestas + (candidato.isTog ? 1 : -1);
        rows.Update(row, u"isTog"_qs, candidato.isTog);
        return;
    }
}

QString QNVotaCandidatoManager::GetCandidatosID() const
{
    QStringList ids;
    for (const Candidato& candidato : candidatoList) {
        if (candidato.isTog)
            ids.append(QString::number(candidato.idCandidato));
    }
    QString joined = ids.join(u',');
    qCDebug(lcPeople).noquote() << QStringLiteral("GetCandidatosID: %1").arg(joined);
    return joined;
}
