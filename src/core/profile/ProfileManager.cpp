/*
 * Keeps the signed-in user in static members that the getters read, so the data outlasts any
 * section object. SetProfileData has to come before SetUserPic: it discards the earlier picture,
 * and without a profile a new picture is ignored.
 */
#include "core/profile/ProfileManager.h"

#include "engine/Log.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProfile, "velunda.profile", QtInfoMsg)

QPointer<ProfileManager> ProfileManager::instance;
std::optional<ProfileData> ProfileManager::mainProfile;
std::optional<ModuloObject::UserSectionsData> ProfileManager::modulosData;
QImage ProfileManager::userTex;

ProfileManager::ProfileManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

ProfileManager::~ProfileManager() = default;

void ProfileManager::SetProfileData(ProfileData data)
{
    mainProfile = std::move(data);
    userTex = QImage();
    // The token is removed from a copy, so it stays out of the log while the stored profile keeps
    // it.
    ProfileData logged = *mainProfile;
    logged.token.clear();
    qCDebug(lcProfile).noquote() << Json::Write(logged);
}

void ProfileManager::SetUserPic(const QImage& picture)
{
    if (mainProfile)
        userTex = picture;
}

void ProfileManager::SetModulos(const QString& json)
{
    // A reply that is no list of modules leaves the user with none, never with an earlier user's.
    modulosData = Json::Read<ModuloObject::UserSectionsData>(json).value_or(ModuloObject::UserSectionsData{});
}

QString ProfileManager::GetNombres(int i)
{
    // value() gives an empty string for an index outside the list, so a user without names needs
    // no check.
    return mainProfile ? mainProfile->nombres.value(i) : QString();
}

QString ProfileManager::GetApellidos(int i)
{
    return mainProfile ? mainProfile->apellidos.value(i) : QString();
}

QString ProfileManager::GetFullName()
{
    if (!mainProfile)
        return {};
    QString name;
    // Each given name brings its own trailing space, while surnames get one only between them: A,
    // B and C, D become "A B C D".
    for (const QString& given : mainProfile->nombres)
        name += given + u' ';
    for (qsizetype i = 0; i < mainProfile->apellidos.size(); ++i) {
        name += mainProfile->apellidos[i];
        if (i + 1 < mainProfile->apellidos.size())
            name += u' ';
    }
    return name;
}

QString ProfileManager::GetShortName()
{
    return GetNombres(0) + u' ' + GetApellidos(0);
}

void ProfileManager::Edit(const std::function<void(ProfileData&)>& change)
{
    if (mainProfile)
        change(*mainProfile);
}

void ProfileManager::Clear()
{
    mainProfile.reset();
    modulosData.reset();
    userTex = QImage();
}
