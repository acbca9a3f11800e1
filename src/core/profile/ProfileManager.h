#pragma once

#include "core/profile/ProfileData.h"
#include "core/sections/SectionBase.h"

#include <QImage>
#include <QPointer>

#include <memory>
#include <optional>

/// The signed-in user's profile and module list, for the whole run, behind static getters; the same class is
/// the base of the "Mi Perfil" section, though the store needs no instance of it.
class ProfileManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile section derives from it")
public:
    explicit ProfileManager(QQuickItem* parent = nullptr);
    ~ProfileManager() override;

    static QPointer<ProfileManager> instance;

    static void SetProfileData(ProfileData data);
    static void SetUserPic(const QImage& picture);
    static void SetModulos(const QString& json);

    static bool CheckIfProfileExist() { return mainProfile.has_value(); }
    static int GetID() { return mainProfile ? mainProfile->id : 1; }
    static int GetUserLevel() { return mainProfile ? mainProfile->nivel : 1; }
    static QImage GetUserPic() { return mainProfile ? userTex : QImage(); }
    static const std::optional<ModuloObject::UserSectionsData>& GetModulos() { return modulosData; }

    // These need a signed-in user; without one they give empty values.
    static QString GetNombres(int i);
    static QString GetApellidos(int i);
    static QString GetFullName();
    static QString GetShortName();
    static QString GetPhone() { return Field(&ProfileData::fono); }
    static QString GetMail() { return Field(&ProfileData::mail); }
    static QString GetRut() { return Field(&ProfileData::rut); }
    static QString GetCargo() { return Field(&ProfileData::cargo); }
    static QString GetLugar() { return Field(&ProfileData::lugar); }
    static QString GetSociedad() { return Field(&ProfileData::sociedad); }
    static QString GetGerencia() { return Field(&ProfileData::sociedad); }
    static QString GetToken() { return Field(&ProfileData::token); }
    static int GetPrivilegio() { return Field(&ProfileData::privilegio); }
    static int GetEstado() { return Field(&ProfileData::estado); }
    static int GetTurno() { return Field(&ProfileData::turno); }
    static QString GetTurnoName() { return Field(&ProfileData::turnoName); }
    static QString GetGenero() { return Field(&ProfileData::genero); }
    static int GetLiderState() { return Field(&ProfileData::lider); }
    static int GetIDCargoEpp() { return Field(&ProfileData::id_cargo_epp); }
    static QString GetNombreCargoEpp() { return Field(&ProfileData::nombre_cargo_epp); }
    static int GetIDAreaEpp() { return Field(&ProfileData::id_area_epp); }
    static QString GetNombreAreaEpp() { return Field(&ProfileData::nombre_area_epp); }

    /// Changes the stored record in place (a saved phone or e-mail).
    static void Edit(const std::function<void(ProfileData&)>& change);
    /// Forgets the user (tests).
    static void Clear();

    static std::optional<ProfileData> mainProfile;
    static std::optional<ModuloObject::UserSectionsData> modulosData;
    static QImage userTex;

private:
    template <class T>
    static T Field(T ProfileData::*member)
    {
        return mainProfile ? (*mainProfile).*member : T();
    }
};
