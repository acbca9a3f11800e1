#include "core/net/PhpManager.h"

#include <QUrl>

#include <span>

namespace {

struct Route {
    int id;
    const char* path;
};

/// The base URL followed by the path of route `id` of `table`, or the wrong-id text.
QString address(std::span<const Route> table, int id)
{
    for (const Route& route : table) {
        if (route.id == id)
            return *PhpManager::webservices + QLatin1String(route.path);
    }
    return PhpManager::WrongId;
}

QString address(const char* path)
{
    return *PhpManager::webservices + QLatin1String(path);
}

} // namespace

QString PhpManager::TestFlag()
{
    return *isTestMode ? QStringLiteral("1") : QStringLiteral("0");
}

QString PhpManager::QueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString PhpManager::QueryValue(qint64 value)
{
    return QString::number(value);
}

QString PhpManager::GetNosotrosWebService()
{
    return address("nosotros/get_nosotros_data.php");
}

QString PhpManager::GetNoticiasWebService(int id)
{
    static constexpr Route table[] = {
        {0, "noticia/get_lista_noticias_v2.php"},
        {1, "noticia/get_noticia_con_id_app.php"},
        {2, "noticia/post_visto_noticia.php"},
    };
    return address(table, id);
}

QString PhpManager::GetLoginWebService(int id)
{
    static constexpr Route table[] = {
        {0, "login/login.php"},
        {1, "login/post_check_email_recuperar_pass.php"},
        {2, "login/post_actualizar_pass_usuario.php"},
        {3, "login/get_modulo_usuario.php"},
        {4, "login/post_actualizar_foto_perfil.php"},
    };
    return address(table, id);
}

QString PhpManager::GetModuloVistoWebservice()
{
    return address("get_vistos_home_v2.php");
}

QString PhpManager::GetNotificacionesPushWebService(int id)
{
    static constexpr Route table[] = {
        {-1, "push/post_obtenermodulos.php"},
        {0, "notificationPush/get_lista_notificaciones.php"},
        {1, "notificationPush/post_generic_push.php"},
        {2, "notificationPush/post_actualizar_visto_notificaciones.php"},
        {3, "notificationPush/get_all_gerencias.php"},
        {4, "notificationPush/get_all_work_places.php"},
        {5, "notificationPush/post_remove_notificaciones.php"},
        {6, "notificationPush/get_visto_notificaciones.php"},
    };
    return address(table, id);
}

QString PhpManager::GetPopupSpam(int id)
{
    static constexpr Route table[] = {
        {0, "popup/getPopUpActive.php"},
        {1, "popup/agregarVistoPopup.php"},
    };
    return address(table, id);
}

QString PhpManager::GetMuro(int id)
{
    static constexpr Route table[] = {
        {-1, "muro/postMuro.php"},
        {0, "muro/getListaMuros.php"},
        {1, "muro/postNewMuro.php"},
        {2, "muro/postDeleteMuro.php"},
        {3, "muro/postInsertLikeMuro.php"},
        {4, "muro/postRemoveLikeMuro.php"},
        {5, "muro/postInsertLikeComentario.php"},
        {6, "muro/postInsertComentario.php"},
        {7, "muro/postInsertarMuroVisto.php"},
        {8, "muro/postTotalPublicaciones.php"},
    };
    return address(table, id);
}

QString PhpManager::GetAcademia(int id)
{
    static constexpr Route table[] = {
        {0, "academia/academiaQN.php"},
    };
    return address(table, id);
}

QString PhpManager::GetDesayunos(int id)
{
    static constexpr Route table[] = {
        {0, "Desayunos/post_generateToken.php"},
    };
    return address(table, id);
}

QString PhpManager::GetPushGenericWebservice()
{
    return address("post_push_generico.php");
}

QString PhpManager::CheckForUpdates(int id)
{
    static constexpr Route table[] = {
        {0, "get_ultima_version.php"},
        {1, "get_ultima_version_by_device.php"},
    };
    return address(table, id);
}

QString PhpManager::GetSecuenciaBanner()
{
    return address("get_noticias_banners.php");
}

QString PhpManager::GetProfileWebService()
{
    return address("post_actualizar_datos_perfil.php");
}

QString PhpManager::GetSeguridadWebService(int id)
{
    static constexpr Route table[] = {
        {0, "Seguridad/get_lista_incidentes.php"},     {1, "Seguridad/get_lista_campanias.php"},
        {2, "Seguridad/seguridad_representantes.php"}, {3, "Seguridad/seguridad_observadores.php"},
        {4, "Seguridad/get_incidente_detalle.php"},
    };
    return address(table, id);
}

QString PhpManager::GetCulturaWebService(int id)
{
    static constexpr Route table[] = {
        {-1, "Cultura/get_cultura_mail.php"},
        {0, "Cultura/get_cultura.php"},
        {1, "Cultura/send_cultura_msg.php"},
    };
    return address(table, id);
}

QString PhpManager::GetTransporteWebService(int id)
{
    static constexpr Route table[] = {
        {-1, "transporte/getTurnos.php"},
        {0, "transporte/getTeams.php"},
        {1, "transporte/getViajesActuales.php"},
        {2, "transporte/getTipoTransporteViaje.php"},
        {3, "transporte/getTipoTramoViaje.php"},
        {4, "transporte/new/guardarSolicitudNew.php"},
        {5, "transporte/new/verSolicitudActualizada.php"},
        {6, "transporte/new/EditarSolicitudActualizada.php"},
        {7, "transporte/new/cancelarSolicitudActualizada.php"},
        {8, "transporte/esSolicitableNew.php"},
        {9, "transporte/mensajeSolicitud.php"},
    };
    return address(table, id);
}

QString PhpManager::GetUsuarioWebService(int id)
{
    static constexpr Route table[] = {
        {-1, "usuario/updateToken.php"},
    };
    return address(table, id);
}

QString PhpManager::GetCumpleWebService(int id)
{
    static constexpr Route table[] = {
        {0, "cumple/get_birthdays_month.php"},
        {1, "cumple/get_users_monthday.php"},
        {2, "cumple/post_checkBirthday.php"},
        {3, "cumple/post_insertCheckBirthdayMessage.php"},
    };
    return address(table, id);
}

QString PhpManager::GetActividadesWebService(int id)
{
    static constexpr Route table[] = {
        {0, "actividad/get_dias_actividad.php"},
        {1, "actividad/get_lista_actividad.php"},
        {2, "actividad/get_actividad_detalle.php"},
    };
    return address(table, id);
}

QString PhpManager::GetContactosWebService(int id)
{
    static constexpr Route table[] = {
        {0, "contactos/get_usuario_nombre.php"}, {1, "contactos/get_all_cargos.php"},
        {2, "contactos/get_all_vice.php"},       {3, "contactos/get_all_superintendencias.php"},
        {4, "contactos/get_all_gerencias.php"},  {5, "contactos/get_society_by_workplace.php"},
    };
    return address(table, id);
}

QString PhpManager::GetChatWebService(int id)
{
    static constexpr Route table[] = {
        {0, "chat/get_lista_chats.php"},
        {1, "chat/post_chat_existe.php"},
        {2, "chat/get_mensajes_chat.php"},
        {3, "chat/post_mensaje_chat.php"},
        {4, "chat/put_cerrar_chat.php"},
        {5, "chat/put_mensaje_visto.php"},
        {6, "chat/get_lista_grupos.php"},
        {7, "chat/get_mensajes_grupo.php"},
        {8, "chat/post_mensaje_grupo.php"},
        {9, "chat/get_lista_usuarios_grupo.php"},
        {10, "put_mensaje_visto_comitecrisis.php"},
        {11, "chat/post_edit_grupo.php"},
        {12, "chat/post_remove_usuario_grupo.php"},
        {13, "chat/post_nuevo_grupo.php"},
        {14, "chat/put_remove_grupo.php"},
    };
    return address(table, id);
}

QString PhpManager::GetBeneficiosWebService(int id)
{
    static constexpr Route table[] = {
        {0, "Beneficios/get_lista_beneficios.php"},
        {1, "Beneficios/get_beneficio_detalle.php"},
        {2, "Beneficios/post_formulario_beneficio.php"},
    };
    return address(table, id);
}

QString PhpManager::GetGaleriaWebService(int id)
{
    static constexpr Route table[] = {
        {0, "galeria/get_galeria_meses.php"},
        {1, "galeria/get_lista_galerias.php"},
        {2, "galeria/get_imagenes_galeria.php"},
        {3, "galeria/post_visto_galeria.php"},
    };
    return address(table, id);
}

QString PhpManager::GetEncuestaWebService(int id)
{
    static constexpr Route table[] = {
        {0, "encuesta/get_lista_encuestas.php"},
        {1, "encuesta/post_respuesta_encuesta.php"},
        {2, "encuesta/post_visto_encuesta.php"},
    };
    return address(table, id);
}

QString PhpManager::GetBazarService(int id)
{
    static constexpr Route table[] = {
        {0, "bazar/get_productos_bazar.php"},   {1, "bazar/get_producto_detalle.php"},
        {2, "bazar/post_comprar_producto.php"}, {3, "bazar/post_producto_bazar.php"},
        {4, "bazar/put_eliminar_producto.php"}, {5, "bazar/post_producto_edit_bazar.php"},
        {6, "bazar/get_productos_usuario.php"}, {7, "bazar/get_busqueda_bazar.php"},
        {8, "bazar/put_edit_estado_orden.php"}, {9, "put_actualizar_visto_producto_bazar.php"},
        {10, "bazar/get_producto_pedidos.php"},
    };
    return address(table, id);
}

QString PhpManager::PutTokenWebService()
{
    return address("put_actualizar_token_usuario.php");
}

QString PhpManager::GetResultadosService(int id)
{
    static constexpr Route table[] = {
        {0, "resultados/get_dates_resultados.php"},
        {1, "resultados/get_resultado_by_date_string.php"},
        {2, "resultados/get_generic_names.php"},
    };
    return address(table, id);
}

QString PhpManager::GetDesafioAusteridadService(int id)
{
    static constexpr Route table[] = {
        {0, "desafio/get_desafio_encargados.php"},
        {1, "desafio/post_desafio.php"},
    };
    return address(table, id);
}

QString PhpManager::GetQuienesSomosService(int id)
{
    static constexpr Route table[] = {
        {0, "quienessomos/get_gerencias_qs.php"},
        {1, "quienessomos/get_superintendencias_qs.php"},
        {2, "quienessomos/get_usuarios_qs.php"},
    };
    return address(table, id);
}

QString PhpManager::GetTVWebService(int id)
{
    static constexpr Route table[] = {
        {0, "videos/get_dest_videos.php"},   {1, "videos/get_mas_vistos.php"}, {2, "videos/buscar_videos.php"},
        {3, "videos/listar_categorias.php"}, {4, "videos/insert_visto.php"},   {5, "videos/buscar_video_cat.php"},
        {6, "videos/get_video_by_id.php"},
    };
    return address(table, id);
}

QString PhpManager::GetAutoevaluacionWebService(int id)
{
    static constexpr Route table[] = {
        {0, "autoevaluacion/get_autoevaluacion_info.php"},
        {1, "autoevaluacion/post_autoevaluacion_v2.php"},
    };
    return address(table, id);
}

QString PhpManager::GetRopaCorpWebService(int id)
{
    static constexpr Route table[] = {
        {-2, "ropaCorp/get_ropa_status_user.php"},
        {-1, "ropaCorp/get_ropa_encargado_info.php"},
        {0, "ropaCorp/get_ropa_talla_limite.php"},
        {1, "ropaCorp/get_ropa_habitaciones.php"},
        {2, "ropaCorp/post_ropa_solicitud.php"},
        {3, "ropaCorp/get_ropa_reparto_info.php"},
        {4, "ropaCorp/get_ropa_reparto_list.php"},
        {5, "ropaCorp/post_ropa_update_solicitud.php"},
        {6, "ropaCorp/get_ropa_status_solicitud_v2.php"},
        {7, "ropaCorp/post_ropa_edit_solicitud.php"},
        {8, "ropaCorp/get_tallas_ref.php"},
        {9, "ropaCorp/get_ropa_talla_limite_new.php"},
    };
    return address(table, id);
}

QString PhpManager::GetBienestarWebService(int id)
{
    static constexpr Route table[] = {
        {0, "bienestar/get_bienestar_categorias.php"},
        {1, "bienestar/get_bienestar_items.php"},
        {2, "bienestar/get_bienestar_diversidad_items.php"},
        {3, "bienestar/get_bienestar_diversidad_content.php"},
    };
    return address(table, id);
}

QString PhpManager::GetZORWebService(int id)
{
    static constexpr Route table[] = {
        {0, "zor/get_zor_start.php"},
        {1, "zor/get_zor_formularios.php"},
        {2, "zor/get_zor_faqs.php"},
        {3, "zor/get_zor_faqs_by_id.php"},
    };
    return address(table, id);
}

QString PhpManager::GetQNVotaWebService(int id)
{
    static constexpr Route table[] = {
        {0, "qnvota/get_qnvota.php"},
        {1, "qnvota/post_qnvota.php"},
    };
    return address(table, id);
}

QString PhpManager::GetEPPWebService(int id)
{
    static constexpr Route table[] = {
        {0, "EPP/general/get_lista_solicitudes.php"},
        {1, "EPP/general/get_listado_EPP.php"},
        {2, "EPP/usuarios/get_contador_solicitudes_espera.php"},
        {3, "EPP/general/post_confirmar_entrega.php"},
        {4, "EPP/usuarios/post_enviar_solicitud.php"},
        {5, "EPP/general/mailcontacto.php"},
        {6, "EPP/general/post_editar_celu_correo.php"},
        {7, "EPP/general/get_celu_correo.php"},
        {17, "EPP/tallas/get_tallas_user.php"},
        {18, "EPP/tallas/get_tallasEpp_Basic.php"},
        {19, "EPP/tallas/post_insertSizes.php"},
    };
    return address(table, id);
}

QString PhpManager::GetEPPJefeWebService(int id)
{
    static constexpr Route table[] = {
        {0, "EPP/general/get_verifica_jefe.php"},
        {1, "EPP/jefe/post_buscar_trabajadores.php"},
        {2, "EPP/jefe/post_enviar_solicitud_jefe.php"},
        {3, "EPP/jefe/get_solicitudes_jefe.php"},
        {4, "EPP/jefe/get_contador_solicitudes_espera_jefe.php"},
        {6, "EPP/general/get_lista_epp.php"},
        {7, "EPP/jefe/post_request_epp.php"},
        {8, "EPP/jefe/post_multi_request_get_list.php"},
        {9, "EPP/general/post_updateStateEpp.php"},
        {10, "EPP/jefe/post_request_epp_new.php"},
        {11, "EPP/usuarios/get_tallas_byUser.php"},
        {12, "EPP/jefe/get_Last_Solicitud_Jefe.php"},
        {14, "EPP/usuarios/checkFrecuencia.php"},
        {15, "EPP/Templates/get_epp_templates_epps.php"},
        {16, "EPP/Templates/get_epp_templates.php"},
        {17, "EPP/usuarios/get_new_lista_usuarios.php"},
        {18, "EPP/jefe/get_new_lista_usuarios.php"},
    };
    return address(table, id);
}

QString PhpManager::GetPowerWebService(int id)
{
    static constexpr Route table[] = {
        {0, "Vovev/get_all_elements.php"},
        {1, "Vovev/get_all_elements_behaviours.php"},
        {2, "Vovev/get_all_roles.php"},
        {3, "Vovev/get_manual_lideres.php"},
    };
    return address(table, id);
}

QString PhpManager::GetCalendarioTurnos(int id)
{
    static constexpr Route table[] = {
        {0, "calendarioturnos/get_turnos.php"},
        {1, "calendarioturnos/get_calendario_turnos.php"},
    };
    return address(table, id);
}

QString PhpManager::GetPreguntasFrecuentes(int id)
{
    static constexpr Route table[] = {
        {0, "preguntasYRespuestas/get_preguntas_frecuentes.php"},
    };
    return address(table, id);
}

QString PhpManager::GetEstrategiaCorporativaWebService(int id)
{
    static constexpr Route table[] = {
        {0, "EstrategiaCorporativa/get_info_strategies.php"},
    };
    return address(table, id);
}

QString PhpManager::GetHoteleriaWebService(int id)
{
    static constexpr Route table[] = {
        {0, "hoteleria/get_turnos.php"},
        {1, "hoteleria/get_teams.php"},
        {2, "hoteleria/get_ubicacion_cama.php"},
        {3, "hoteleria/get_ubicacion_closet.php"},
        {4, "hoteleria/get_servicios.php"},
        {5, "hoteleria/get_pabellones.php"},
        {6, "hoteleria/get_lista_habitaciones.php"},
        {7, "hoteleria/get_usuario_info.php"},
        {8, "hoteleria/get_tips_convivencia.php"},
        {9, "hoteleria/get_reglamento.php"},
        {10, "hoteleria/get_lista_advertencias.php"},
        {11, "hoteleria/get_lista_solicitudes.php"},
        {12, "hoteleria/get_datos_solicitud_finalizada.php"},
        {13, "hoteleria/get_datos_solicitud_activa.php"},
        {14, "hoteleria/get_contador_solicitudes.php"},
        {15, "hoteleria/get_contador_mensajes.php"},
        {16, "hoteleria/get_evaluar_calificacion.php"},
        {17, "hoteleria/get_contador_mensajes_consultasysugerencias.php"},
        {18, "hoteleria/get_asuntos_consultasysugerencias.php"},
        {19, "hoteleria/get_pisos.php"},
        {20, "hoteleria/post_editar_celu_correo.php"},
        {21, "hoteleria/post_crear_solicitud.php"},
        {22, "hoteleria/post_insertarvistos_mensajessolicitud.php"},
        {23, "hoteleria/post_calificarsolicitud.php"},
        {24, "hoteleria/post_guardarnueva_consultasugerencia.php"},
        {25, "hoteleria/post_insertarvistos_mensajes_consultasugerencia.php"},
        {26, "hoteleria/post_crearmensaje_consultasugerencia.php"},
        {27, "hoteleria/post_crearmensaje_solicitud.php"},
        {28, "hoteleria/get_ver_vistos_advertencia.php"},
        {29, "hoteleria/post_insertarvistos_advertencias.php"},
        {30, "hoteleria/get_mensajes_consultasugerencia.php"},
    };
    return address(table, id);
}
