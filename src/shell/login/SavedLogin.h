#pragma once

#include "engine/Clock.h"
#include "engine/Routine.h"
#include "engine/Settings.h"

#include <QString>
#include <memory>
#include <optional>

/// The sign-in of the last user who asked to be remembered, kept in "login.qn": the RUT as typed and the password
/// sealed with a key that only the device's key store holds. The file is readable by its owner alone and is
/// replaced in one step. Without a key store nothing is kept.
class SavedLogin {
public:
    struct Save {
        QString rut;
        QString pass;
    };

    /// The folder of "login.qn"; empty for the app's private data folder.
    static inline const Setting<QString> folder{
        "login.folder", QString(), QStringLiteral("Folder of the saved sign-in (empty: the app's data folder)")};

    static QString FilePath();
    static bool Exists();

    /// Reads the saved sign-in into `out`; leaves it empty when there is none or it cannot be opened.
    static Routine Read(QObject* owner, std::shared_ptr<std::optional<Save>> out);
    /// Writes `save`, replacing any earlier file; sets `written` when it was kept.
    static Routine Write(QObject* owner, Save save, std::shared_ptr<bool> written);
    static void Delete();

    /// The file's text for a password sealed with `key` (32 bytes), and the way back; exposed for tests.
    static QByteArray Seal(const Save& save, const QByteArray& key);
    static std::optional<Save> Open(const QByteArray& text, const QByteArray& key);

    static inline const QString KeyName = QStringLiteral("velunda.login.key");
    /// How long the key store may take to hand over the key; past it the sign-in goes on as if nothing were saved.
    static constexpr Seconds KeyTimeout = 3s;
};
