#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "shell/login/LoginRecords.h"

#include <QObject>
#include <QString>

/// The message box of the version check when it cannot get an answer.
struct ErrorUpdClass {
    QString errorTitle;
    QString errorText;
};

/// The check of the app's version against the versions that the server lists, run as the login screen starts.
/// A slow answer shows a spinner after a second; no answer shows a message box and tries again every five
/// seconds until one comes. The states it drives belong to its owner, which the scene reads.
class VersionCheck : public QObject {
    Q_OBJECT

public:
    class Host {
    public:
        virtual ~Host() = default;
        /// The server answered; `hasNewVersion` tells whether this version is outdated.
        virtual void VersionChecked() = 0;
    };

    /// The owner's states that show the check.
    struct View {
        GenericPanel& panel;
        State<bool>& spinnerShown;
        State<bool>& boxShown;
        State<QString>& title;
        State<QString>& text;
        /// Set once the box has been shown: a later answer keeps the spinner up a while before the panel goes.
        State<bool>& hasError;
        State<bool>& hasNewVersion;
        /// Where the panel waits off-screen to the right.
        double offsetX;
    };

    VersionCheck(Host* host, View view, QObject* parent);

    ErrorUpdClass noConnection{QStringLiteral("Sin conexión"),
                               QStringLiteral("No pudimos conectarnos con Talvora. Revisa tu conexión a internet; "
                                              "lo intentaremos de nuevo en unos segundos.")};
    ErrorUpdClass serverDown{QStringLiteral("Servicio no disponible"),
                             QStringLiteral("El servicio de Velunda no responde en este momento. Inténtalo más "
                                            "tarde; lo seguiremos intentando.")};

    LoginObject::Version versionData;

    /// Hides the panel and asks whether `version` is current.
    void Start(const QString& version);

private:
    Routine GetLastVersion();
    void ReloadLastVersion();
    void OpenUpdateWarning(const ErrorUpdClass& e);
    void HidePanel();
    Routine DelayUpdateLoading(int attempt);
    Routine UpdateRectWarning();
    Routine HideUpdatePanelLater();

    Host* m_host;
    View m_view;
    QString m_version;
    int m_attempt = 0;
};
