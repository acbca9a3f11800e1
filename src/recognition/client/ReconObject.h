#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the recognition service answers, one record per reply. A child record is named after its parent and
/// its own name (`Equipos_equipo` is one `equipo` of `Equipos`).
namespace Reco {

// Start-up checks.

/// Whether the user may give recognitions: chooses the home's give buttons.
struct CanReconocerButton {
    RECORD
    FIELD(bool, reconocimientos)
};

/// Whether the user may recognise external contractors.
struct CanReconocerExternos {
    RECORD
    FIELD(bool, reconocer)
};

// Teams, management units and leaders.

/// One work team; id 3 stands for external contractors.
struct Equipos_equipo {
    RECORD
    FIELD(int, id_equipo)
    FIELD(QString, nombre_equipo)
};

/// The teams offered for choice, in the order shown.
struct Equipos {
    RECORD
    FIELD(QList<Equipos_equipo>, Equipo)
};

/// One management unit of a group recognition.
struct Gerencias_Gerencias {
    RECORD
    FIELD(QString, nombre)
    FIELD(int, id)
};

/// The management units.
struct Gerencias_ {
    RECORD
    FIELD(QList<Gerencias_Gerencias>, gerencias)
};

/// One leader found by name; `nombre` is rebuilt from the name parts when it arrives.
struct Lideres_lider {
    RECORD
    FIELD(int, id)
    FIELD(QString, rut)
    FIELD(QString, nombre)
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, segundo_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, apellido_mat_usuario)
    FIELD(int, nivel)
};

/// The leaders whose name matches a search.
struct Lideres {
    RECORD
    FIELD(QList<Lideres_lider>, Lider)
};

// People found by the recipient search.

/// One member of staff.
struct UsuariosStruct_Usuarios {
    RECORD
    FIELD(int, id)
    FIELD(QString, rut)
    FIELD(QString, primer_nombre)
    FIELD(QString, segundo_nombre)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, cargo)
    FIELD(QString, url_img)
    FIELD(QString, gerencia)
    FIELD(QString, lugar)
    FIELD(int, total_recon)
    FIELD(QString, token)
    FIELD(int, nivel)
};

/// Staff matching a search.
struct UsuariosStruct {
    RECORD
    FIELD(QList<UsuariosStruct_Usuarios>, usuario)
};

/// One external contractor.
struct UsuariosExternoStruct_Usuarios {
    RECORD
    FIELD(QString, rut)
    FIELD(QString, email)
    FIELD(int, id_externo)
    FIELD(QString, nombres)
    FIELD(QString, apellidos)
    FIELD(QString, celular)
    FIELD(QString, fecha_nacimiento)
    FIELD(QString, inicio_pase)
    FIELD(QString, fin_pase)
    FIELD(QString, superintendencia)
    FIELD(QString, tipo_contrato)
    FIELD(QString, empresa)
    FIELD(QString, acronimo)
    FIELD(QString, admin_contrato)
    FIELD(QString, adm_rut)
    FIELD(QString, admin_email)
    FIELD(QString, nombre_admin)
    FIELD(int, id_estado_fk)
};

/// External contractors matching a search.
struct UsuariosExternoStruct {
    RECORD
    FIELD(QList<UsuariosExternoStruct_Usuarios>, externos)
};

/// One contractor company: `empresa` is sent by the external search, `acronimo` is shown.
struct Empresas {
    RECORD
    FIELD(QString, empresa)
    FIELD(QString, acronimo)
};

/// Contractor companies matching a typed name.
struct FiltrosEmpresas {
    RECORD
    FIELD(QList<Empresas>, empresas)
};

/// The boss of an external contractor; found when `token` is not empty and `id_usuario` is not 0.
struct BuscarJefe {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, rut_usuario)
    FIELD(QString, dv_usuario)
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, segundo_nombre_usuario)
    FIELD(QString, tercer_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, apellido_mat_usuario)
    FIELD(QString, correo_usuario)
    FIELD(QString, telefono_usuario)
    FIELD(QString, img_perfil_usuario)
    FIELD(QString, fecha_nacimiento_usuario)
    FIELD(int, id_estado_usuario_fk)
    FIELD(QString, nombre_cargo)
    FIELD(QString, nombre_lugar_trabajo)
    FIELD(QString, nombre_gerencia)
    FIELD(QString, nombre_superintendencia)
    FIELD(QString, nombre_vice)
    FIELD(QString, nivel_nom)
    FIELD(QString, fecha_creacion_usuario)
    FIELD(QString, token)
    FIELD(int, id_priv)

    bool found() const { return !token.isEmpty() && id_usuario != 0; }
};

/// The reply of a boss look-up: one record, not a list.
struct Jefe {
    RECORD
    FIELD(BuscarJefe, jefes)
};

// Values and behaviours.

/// One behaviour of a value.
struct ComportamientosNew {
    RECORD
    FIELD(int, id_valor_comportamiento)
    FIELD(QString, nombre_comportamiento)
};

/// One value (or power) with its behaviours, in the order shown.
struct ValoresNew {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(int, estado_staff)
    FIELD(int, estado_gru)
    FIELD(QList<ComportamientosNew>, comportamientos)
};

/// The values of the chosen value family.
struct NewConductas {
    RECORD
    FIELD(QList<ValoresNew>, valores)
};

// Recognition lists.

/// Who gave a recognition; the id comes as a text.
struct ReconocedorInternalExternal {
    RECORD
    FIELD(QString, id)
    FIELD(QString, primer_nombre)
    FIELD(QString, apellido_paterno)
    FIELD(QString, lugar_trabajo)
    FIELD(QString, cargo)
    FIELD(QString, url_img)
};

/// One recipient: staff fill the `*_usuario` and `nombre_*` fields, contractors `nombres`, `apellidos`,
/// `superintendencia` and `acronimo`.
struct ReconocidoInternalExternal {
    RECORD
    FIELD(QString, fecha_nacimiento_usuario)
    FIELD(QString, token)
    FIELD(int, cantidad_recon)
    FIELD(int, id_usuario)
    FIELD(QString, rut_usuario)
    FIELD(int, dv_usuario)
    FIELD(QString, nombres)
    FIELD(QString, apellidos)
    FIELD(QString, id_externo)
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, segundo_nombre_usuario)
    FIELD(QString, tercer_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, apellido_mat_usuario)
    FIELD(QString, correo_usuario)
    FIELD(QString, telefono_usuario)
    FIELD(QString, img_perfil_usuario)
    FIELD(int, id_estado_usuario_fk)
    FIELD(QString, nombre_cargo)
    FIELD(QString, nombre_lugar_trabajo)
    FIELD(QString, nombre_gerencia)
    FIELD(QString, nombre_superintendencia)
    FIELD(QString, superintendencia)
    FIELD(QString, acronimo)
    FIELD(int, id_priv)
};

/// One recognition of the wall or of a profile list.
struct UsuariosReconocidosInternosExternos {
    RECORD
    FIELD(int, id)
    FIELD(int, id_reconocedor)
    FIELD(QString, url_img)
    FIELD(QString, comentario)
    FIELD(int, valor_comportamiento)
    FIELD(QString, fecha)
    FIELD(bool, megusta)
    FIELD(QString, nombre_valor)
    FIELD(QString, nombre_comportamiento)
    FIELD(QString, img_grupo)
    FIELD(int, tipo_rec)
    FIELD(int, id_valor)
    FIELD(int, zelta_vovev)
    FIELD(int, interno_externo)
    FIELD(int, cantidad_likes)
    FIELD(ReconocedorInternalExternal, reconocedor)
    FIELD(QList<ReconocidoInternalExternal>, reconocido)
};

/// One page of recognitions; further pages are appended to the held list.
struct ReconocimientosInternalExternal {
    RECORD
    FIELD(QList<UsuariosReconocidosInternosExternos>, reconocimientos)
};

// Totals and medals.

/// How many recognitions of the asked kind there are.
struct TotalReconocimientos {
    RECORD
    FIELD(int, reconocimientos)
};

/// The medal to announce; sent back when its announcement closes.
struct MedallaComite {
    RECORD
    FIELD(int, id_medalla)
};

/// How many committee medals of one kind (kinds count from 1).
struct MedalsReco_Medals {
    RECORD
    FIELD(int, id)
    FIELD(int, cantidad)
};

/// A user's committee medals by kind.
struct MedalsReco {
    RECORD
    FIELD(QList<MedalsReco_Medals>, medals)
};

// The leader's team selection. Every reply carries `err` and `message` first.

/// A leader's selection settings.
struct LeaderInfo_UserData {
    RECORD
    FIELD(QString, id_user)
    FIELD(int, id_vp)
    FIELD(int, id_management)
    FIELD(int, id_superintendence)
    FIELD(int, level_action)
    FIELD(int, type_selection)
    FIELD(int, max_users)
    FIELD(QString, cicle)
};

/// Whether the user is a leader with members to select: `err` is empty then.
struct LeaderInfo {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(LeaderInfo_UserData, user)
};

/// The most members of a period.
struct MaxUserQuant_MaxUser {
    RECORD
    FIELD(int, id)
    FIELD(int, max_users)
};

/// How many members the leader may select in a period.
struct MaxUserQuant {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(MaxUserQuant_MaxUser, max_user)
};

/// How many members are already selected in a period.
struct UserQuantAvailable {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(int, quant_user)
};

/// One team member of a selection list.
struct UserListAvailable_UserReco {
    RECORD
    FIELD(int, id_user)
    FIELD(QString, rut_user)
    FIELD(QString, dv_user)
    FIELD(QString, first_name)
    FIELD(QString, last_name_one)
    FIELD(QString, image_profile)
    FIELD(QString, name_job)
    FIELD(QString, management)
    FIELD(QString, superintendence)
    FIELD(QString, quantity_recognitions)
};

/// Team members: those recognised in a period, or those selected; `err` "404" brings a heading in `message`.
struct UserListAvailable {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(QList<UserListAvailable_UserReco>, users)
};

/// One recognition of a team member.
struct ListRecoUser_AchievementUser {
    RECORD
    FIELD(QString, comportamiento)
    FIELD(int, likes)
    FIELD(QString, fecha_creacion)
};

/// A team member's recognitions in a period.
struct ListRecoUser {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(QList<ListRecoUser_AchievementUser>, user)
};

/// Whether a period's selection was sent: `status` 0 while it was not.
struct UsuariosEnDB_UsersListed {
    RECORD
    FIELD(int, status)
    FIELD(QList<int>, users)
};

/// The selection status of a period.
struct UsuariosEnDB {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(UsuariosEnDB_UsersListed, users)
};

// Records that come with the programme rather than from a request.

/// One per-value total of the home's totals panel.
struct TotalValorStuct_totalValor {
    RECORD
    FIELD(int, total)
    FIELD(QString, nombre)
};

/// The per-value totals of the home's totals panel.
struct TotalValorStuct {
    RECORD
    FIELD(QList<TotalValorStuct_totalValor>, TotalValor)
};

/// One value's count of the medal panel.
struct MedallasComite_medallas {
    RECORD
    FIELD(int, id_valor)
    FIELD(int, cantidad)
    FIELD(QString, nombre_valor)
};

/// The medal panel's counts and the number that it counts up to.
struct MedallasComite {
    RECORD
    FIELD(QList<MedallasComite_medallas>, total_valor)
    FIELD(int, cantidad_medalla)
};

/// One behaviour of a packaged value.
struct Conductas_Valores_Comportamientos {
    RECORD
    FIELD(int, id_valor_comportamiento)
    FIELD(QString, nombre_comportamiento)
};

/// One packaged value with its behaviours.
struct Conductas_Valores {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(QList<Conductas_Valores_Comportamientos>, comportamientos)
};

/// The values with behaviours that the giving screens list.
struct Conductas {
    RECORD
    FIELD(QList<Conductas_Valores>, valores)
};

/// The signed-in user as the recognition service knows him: only `id_usuario` is ever filled.
struct DatosUsuario {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, apellido_usuario)
    FIELD(QString, email)
    FIELD(QString, cargo)
    FIELD(QString, nombre_sucursal)
    FIELD(QString, url_foto)
    FIELD(int, id_estado_usuario_fk)
    FIELD(int, id_sociedad_fk)
    FIELD(QString, nombre_sociedad)
    FIELD(int, modalidad)
    FIELD(int, nivel)
};

/// The name a recognition row shows for a recipient: first name and surnames, the maternal one left out when
/// empty (contractors: given names and surnames).
QString RecipientName(const ReconocidoInternalExternal& r);

} // namespace Reco
