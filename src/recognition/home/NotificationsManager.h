#pragma once

#include <QString>

namespace Reco {

/// The hook that a stored recognition calls to tell its recipient. The service itself tells him, so the hook
/// does nothing; callers rely on nothing from it.
class NotificationsManager {
public:
    NotificationsManager() = delete;

    static void EnviarNoti(const QString& idUsuario, const QString& mensaje, bool isGrupo)
    {
        Q_UNUSED(idUsuario)
        Q_UNUSED(mensaje)
        Q_UNUSED(isGrupo)
    }
    static void GetId() {}
    static void AutoNotificacion() {}
};

} // namespace Reco
