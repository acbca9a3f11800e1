#pragma once

#include "engine/Form.h"
#include "engine/Routine.h"
#include "recognition/client/ReconObject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Reco {

/// The requests of the leader's team selection: the period's maximum and count, its status, the people
/// recognised in it and those selected, one person's recognitions, a selection saved and the selection sent.
/// Each keeps its reply's record and tells the team screen; a reply for a period other than the one asked last
/// is dropped. The recognition client derives from it and tells it the leader and the own id.
class ReconTeamWebservices : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ReconTeamWebservices(QObject* parent);

    // Replies, each the last of its request.
    LeaderInfo leaderInfo;
    MaxUserQuant maxUserQuant;
    UserQuantAvailable userQuantAvailable;
    UserListAvailable userListAvailable;
    UserListAvailable userListSelected;
    ListRecoUser listRecoUser;
    UsuariosEnDB usuariosEnDB;

    // `date` is the chosen period's, passed through.
    Routine GetTeamMaxQuant(QString date);
    Routine GetTeamQuantActual(QString date);
    Routine GetTeamStatus(QString date);
    Routine GetUserListAvailable(QString date);
    Routine GetUserListSelected(QString date);
    Routine SaveUserSelected(QString date, int id_user);
    Routine SendUsersSelected(QString date);
    Routine GetRecoUserSelected(QString date, int userId);
    /// The status held, shown again without a request.
    void GetOfflineTeamStatus();

protected:
    /// The own id as the team routes want it.
    virtual QString OwnId() const = 0;

private:
    /// A team request that fills `field`, then, a frame later and for the same period, does `then`.
    template <class T>
    Routine TeamRecord(QString route, Form form, QString date, QString logPrefix, T* field, std::function<void()> then);
    Form PeriodForm(const QString& id, const QString& date) const;
    /// Whether a team reply is for the period that was asked last.
    bool IsCurrentPeriod(const QString& date) const { return date == m_teamDate; }

    QString m_teamDate;
};

} // namespace Reco
