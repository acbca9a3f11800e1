/*
 * Builds the endpoint addresses of the recognition service as plain strings; nothing is sent from
 * here. Each route calls webServices() anew, so it follows the base URL held by PhpManager at the
 * moment of the call. ReconScWebservices adds the query or posts a form, and the prefix of a file
 * name does not tell which of the two an endpoint is called with.
 */
#pragma once

#include <QString>

namespace Reco {

/// The addresses of the recognition service: the route table's base URL followed by "reconocimiento/" and
/// the path of one endpoint; the leader's team selection lives in its folder "miequipo/".
class ReconPhpManager {
public:
    // There is no state to hold: the class only groups static functions, so creating an object is
    // ruled out.
    ReconPhpManager() = delete;

    /// The base of every route below.
    static QString webServices();

    static QString getMedallas() { return webServices() + u"get_medallas_reco.php"_qs; }
    static QString is_medal() { return webServices() + u"is_medal.php"_qs; }
    static QString update_medal() { return webServices() + u"update_visto_medalla.php"_qs; }
    // Called by DarLike with a posted form.
    static QString setLike() { return webServices() + u"post_like_reco.php"_qs; }
    static QString get_equipos() { return webServices() + u"get_equipo_reconocimiento.php"_qs; }
    static QString get_lideres() { return webServices() + u"get_jefes_reconocimiento.php"_qs; }
    static QString get_gerencia() { return webServices() + u"get_gerencias_reco.php"_qs; }
    static QString getInfoLeader() { return webServices() + u"miequipo/post_get_info_leader.php"_qs; }
    static QString getCantidadUsuariosParaSeleccionar()
    {
        return webServices() + u"miequipo/post_get_info_maxusers_leader.php"_qs;
    }
    static QString getCantidadUsuariosSeleccionados()
    {
        return webServices() + u"miequipo/post_get_quantity_users_selected.php"_qs;
    }
    static QString getListaUsuariosSeleccionados()
    {
        return webServices() + u"miequipo/post_get_users_selected.php"_qs;
    }
    static QString getListaUsuariosParaSeleccionar()
    {
        return webServices() + u"miequipo/post_get_users_recognized_inrange.php"_qs;
    }
    static QString getUserReco() { return webServices() + u"miequipo/post_get_user_recognitions.php"_qs; }
    static QString verificarUsuariosSeleccionados()
    {
        return webServices() + u"miequipo/post_get_check_selectedusers.php"_qs;
    }
    static QString guardarUsuarioSeleccionado() { return webServices() + u"miequipo/post_save_selected_user.php"_qs; }
    static QString enviarListaUsuariosSeleccionados()
    {
        return webServices() + u"miequipo/post_send_selected_users.php"_qs;
    }
    // The values for GetValorModalidad; getInternalExternalConductas below takes the same three
    // form fields for GetExternalValorModalidad.
    static QString get_nueva_conducta()
    {
        return webServices() + u"post_valores_comportamiento_filtrado_nuevos.php"_qs;
    }
    static QString get_nuevo_buscarUsers() { return webServices() + u"get_usuarios_nuevoreco.php"_qs; }
    static QString get_total_reconocimientos() { return webServices() + u"get_total.php"_qs; }
    // One route for the wall and for both profile lists; the query's `tipo` tells them apart.
    static QString get_reconocimientos_internal_external()
    {
        return webServices() + u"get_reconocimientos_update_externo.php"_qs;
    }
    static QString canReconocerExternal() { return webServices() + u"checkUsuarioExterno.php"_qs; }
    // Called with POST, although the file name starts with get_.
    static QString buscarUsuarioExterno() { return webServices() + u"get_usuario_externo.php"_qs; }
    static QString buscarJefeUsuarioExterno() { return webServices() + u"get_jefe_usuario_externo.php"_qs; }
    // Takes individual and group recognitions alike; the form field `tipo_r` is 1 or 2
    // accordingly.
    static QString reconocerInternoExterno()
    {
        return webServices() + u"post_reconocer_usuario_interno_externo.php"_qs;
    }
    static QString getInternalExternalConductas()
    {
        return webServices() + u"post_valores_comportamiento_interno_externo.php"_qs;
    }
    static QString filtroUsuarioExterno() { return webServices() + u"post_search_empresa.php"_qs; }
    static QString can_reconocer() { return webServices() + u"get_canReconocer.php"_qs; }
};

} // namespace Reco
