#pragma once

#include "engine/State.h"
#include "people/common/PeopleRows.h"
#include "people/vote/QNVotaObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The candidates of an election as one list of rows (a separator between categories, each category's title,
/// then its candidates), and the rule that at most the election's number of candidates can be marked.
class QNVotaCandidatoManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The candidates belong to their election")
    /// The rows: `kind` ("separador", "categoria", "candidato"), `titulo`, `cargo` and `isTog`.
    OWNED(PeopleRows, rows, QStringList{u"kind"_qs, u"titulo"_qs, u"cargo"_qs, u"isTog"_qs})
    STATE(int, countRespuestas, 0)
    STATE(int, maximoRespuestas, 0)
    STATE(int, candidateCount, 0)

public:
    explicit QNVotaCandidatoManager(QObject* parent = nullptr);
    ~QNVotaCandidatoManager() override;

    struct Candidato {
        int row = 0;   ///< in `rows`
        int index = 0; ///< in its category
        int idCandidato = 0;
        QString idUsuario;
        bool isTog = false;
    };

    /// The candidate rows in display order, all categories.
    QList<Candidato> candidatoList;

    void SetData(const QList<QNVotaObject::QNVotaCandidatosCategoria>& categorias, int maximum);
    /// A tap on the row: a candidate's mark flips while the maximum allows.
    Q_INVOKABLE void Push(int row);
    /// The ids of the marked candidates in display order, joined by ",".
    QString GetCandidatosID() const;
};
