/*
 * Checks that the web service functions return the configured base URL followed by a fixed path,
 * and that ids without a route give WrongId. One table lists the functions that take an id and
 * another those that take none; the first test walks both, and the second regroups the numbered
 * one by function to find the ids that must be refused. Base URL and flags come from settings,
 * which the Routes fixture resets after each of its tests so that a changed server does not reach
 * the next. The QueryValue tests cover the percent-encoding of values appended to such a URL.
 */
#include "core/net/PhpManager.h"
#include "support/Printers.h"

#include <QMap>
#include <QUrl>
#include <QUrlQuery>

namespace {

using RouteFunction = QString (*)(int);

// One expected result: calling the function with the id must give the base URL followed by the
// path.
struct Route {
    // Serves as the key when rows are grouped by service, and as the label when a comparison
    // fails.
    const char* function;
    // A plain function pointer, so the static functions of PhpManager fit without an object.
    RouteFunction get;
    // Can be negative: five services start at -1, and GetRopaCorpWebService starts at -2.
    int id;
    // Relative to the base, with no leading slash because the base ends in one. Letter case
    // counts: "Desayunos" and "muro" are both as expected.
    const char* path;
};

// Builds a row from one function name, used once as text through # and once as the address of the
// PhpManager member. Label and function therefore cannot drift apart, and only the id and the path
// are written by hand.
#define ROUTE(function, id, path)                                                                                      \
    Route                                                                                                              \
    {                                                                                                                  \
#function, &PhpManager::function, id, path                                                                     \
    }

// Every numbered route of the web services, as the server knows it.
const Route routes[] = {
    ROUTE(GetNoticiasWebService, 0, "noticia/get_lista_noticias_v2.php"),
    ROUTE(GetNoticiasWebService, 1, "noticia/get_noticia_con_id_app.php"),
    ROUTE(GetNoticiasWebService, 2, "noticia/post_visto_noticia.php"),
    ROUTE(GetLoginWebService, 0, "login/login.php"),
    ROUTE(GetLoginWebService, 1, "login/post_check_email_recuperar_pass.php"),
    ROUTE(GetLoginWebService, 2, "login/post_actualizar_pass_usuario.php"),
    ROUTE(GetLoginWebService, 3, "login/get_modulo_usuario.php"),
    ROUTE(GetLoginWebService, 4, "login/post_actualizar_foto_perfil.php"),
    ROUTE(GetNotificacionesPushWebService, -1, "push/post_obtenermodulos.php"),
    ROUTE(GetNotificacionesPushWebService, 0, "notificationPush/get_lista_notificaciones.php"),
    ROUTE(GetNotificacionesPushWebService, 1, "notificationPush/post_generic_push.php"),
    ROUTE(GetNotificacionesPushWebService, 2, "notificationPush/post_actualizar_visto_notificaciones.php"),
    ROUTE(GetNotificacionesPushWebService, 3, "notificationPush/get_all_gerencias.php"),
    ROUTE(GetNotificacionesPushWebService, 4, "notificationPush/get_all_work_places.php"),
    ROUTE(GetNotificacionesPushWebService, 5, "notificationPush/post_remove_notificaciones.php"),
    ROUTE(GetNotificacionesPushWebService, 6, "notificationPush/get_visto_notificaciones.php"),
    ROUTE(GetPopupSpam, 0, "popup/getPopUpActive.php"),
    ROUTE(GetPopupSpam, 1, "popup/agregarVistoPopup.php"),
    ROUTE(GetMuro, -1, "muro/postMuro.php"),
    ROUTE(GetMuro, 0, "muro/getListaMuros.php"),
    ROUTE(GetMuro, 1, "muro/postNewMuro.php"),
    ROUTE(GetMuro, 2, "muro/postDeleteMuro.php"),
    ROUTE(GetMuro, 3, "muro/postInsertLikeMuro.php"),
    ROUTE(GetMuro, 4, "muro/postRemoveLikeMuro.php"),
    ROUTE(GetMuro, 5, "muro/postInsertLikeComentario.php"),
    ROUTE(GetMuro, 6, "muro/postInsertComentario.php"),
    ROUTE(GetMuro, 7, "muro/postInsertarMuroVisto.php"),
    ROUTE(GetMuro, 8, "muro/postTotalPublicaciones.php"),
    ROUTE(GetAcademia, 0, "academia/academiaQN.php"),
    ROUTE(GetDesayunos, 0, "Desayunos/post_generateToken.php"),
    ROUTE(CheckForUpdates, 0, "get_ultima_version.php"),
    ROUTE(CheckForUpdates, 1, "get_ultima_version_by_device.php"),
    ROUTE(GetSeguridadWebService, 0, "Seguridad/get_lista_incidentes.php"),
    ROUTE(GetSeguridadWebService, 1, "Seguridad/get_lista_campanias.php"),
    ROUTE(GetSeguridadWebService, 2, "Seguridad/seguridad_representantes.php"),
    ROUTE(GetSeguridadWebService, 3, "Seguridad/seguridad_observadores.php"),
    ROUTE(GetSeguridadWebService, 4, "Seguridad/get_incidente_detalle.php"),
    ROUTE(GetCulturaWebService, -1, "Cultura/get_cultura_mail.php"),
    ROUTE(GetCulturaWebService, 0, "Cultura/get_cultura.php"),
    ROUTE(GetCulturaWebService, 1, "Cultura/send_cultura_msg.php"),
    ROUTE(GetTransporteWebService, -1, "transporte/getTurnos.php"),
    ROUTE(GetTransporteWebService, 0, "transporte/getTeams.php"),
    ROUTE(GetTransporteWebService, 1, "transporte/getViajesActuales.php"),
    ROUTE(GetTransporteWebService, 2, "transporte/getTipoTransporteViaje.php"),
    ROUTE(GetTransporteWebService, 3, "transporte/getTipoTramoViaje.php"),
    ROUTE(GetTransporteWebService, 4, "transporte/new/guardarSolicitudNew.php"),
    ROUTE(GetTransporteWebService, 5, "transporte/new/verSolicitudActualizada.php"),
    ROUTE(GetTransporteWebService, 6, "transporte/new/EditarSolicitudActualizada.php"),
    ROUTE(GetTransporteWebService, 7, "transporte/new/cancelarSolicitudActualizada.php"),
    ROUTE(GetTransporteWebService, 8, "transporte/esSolicitableNew.php"),
    ROUTE(GetTransporteWebService, 9, "transporte/mensajeSolicitud.php"),
    ROUTE(GetUsuarioWebService, -1, "usuario/updateToken.php"),
    ROUTE(GetCumpleWebService, 0, "cumple/get_birthdays_month.php"),
    ROUTE(GetCumpleWebService, 1, "cumple/get_users_monthday.php"),
    ROUTE(GetCumpleWebService, 2, "cumple/post_checkBirthday.php"),
    ROUTE(GetCumpleWebService, 3, "cumple/post_insertCheckBirthdayMessage.php"),
    ROUTE(GetActividadesWebService, 0, "actividad/get_dias_actividad.php"),
    ROUTE(GetActividadesWebService, 1, "actividad/get_lista_actividad.php"),
    ROUTE(GetActividadesWebService, 2, "actividad/get_actividad_detalle.php"),
    ROUTE(GetContactosWebService, 0, "contactos/get_usuario_nombre.php"),
    ROUTE(GetContactosWebService, 1, "contactos/get_all_cargos.php"),
    ROUTE(GetContactosWebService, 2, "contactos/get_all_vice.php"),
    ROUTE(GetContactosWebService, 3, "contactos/get_all_superintendencias.php"),
    ROUTE(GetContactosWebService, 4, "contactos/get_all_gerencias.php"),
    ROUTE(GetContactosWebService, 5, "contactos/get_society_by_workplace.php"),
    ROUTE(GetChatWebService, 0, "chat/get_lista_chats.php"),
    ROUTE(GetChatWebService, 1, "chat/post_chat_existe.php"),
    ROUTE(GetChatWebService, 2, "chat/get_mensajes_chat.php"),
    ROUTE(GetChatWebService, 3, "chat/post_mensaje_chat.php"),
    ROUTE(GetChatWebService, 4, "chat/put_cerrar_chat.php"),
    ROUTE(GetChatWebService, 5, "chat/put_mensaje_visto.php"),
    ROUTE(GetChatWebService, 6, "chat/get_lista_grupos.php"),
    ROUTE(GetChatWebService, 7, "chat/get_mensajes_grupo.php"),
    ROUTE(GetChatWebService, 8, "chat/post_mensaje_grupo.php"),
    ROUTE(GetChatWebService, 9, "chat/get_lista_usuarios_grupo.php"),
    ROUTE(GetChatWebService, 10, "put_mensaje_visto_comitecrisis.php"),
    ROUTE(GetChatWebService, 11, "chat/post_edit_grupo.php"),
    ROUTE(GetChatWebService, 12, "chat/post_remove_usuario_grupo.php"),
    ROUTE(GetChatWebService, 13, "chat/post_nuevo_grupo.php"),
    ROUTE(GetChatWebService, 14, "chat/put_remove_grupo.php"),
    ROUTE(GetBeneficiosWebService, 0, "Beneficios/get_lista_beneficios.php"),
    ROUTE(GetBeneficiosWebService, 1, "Beneficios/get_beneficio_detalle.php"),
    ROUTE(GetBeneficiosWebService, 2, "Beneficios/post_formulario_beneficio.php"),
    ROUTE(GetGaleriaWebService, 0, "galeria/get_galeria_meses.php"),
    ROUTE(GetGaleriaWebService, 1, "galeria/get_lista_galerias.php"),
    ROUTE(GetGaleriaWebService, 2, "galeria/get_imagenes_galeria.php"),
    ROUTE(GetGaleriaWebService, 3, "galeria/post_visto_galeria.php"),
    ROUTE(GetEncuestaWebService, 0, "encuesta/get_lista_encuestas.php"),
    ROUTE(GetEncuestaWebService, 1, "encuesta/post_respuesta_encuesta.php"),
    ROUTE(GetEncuestaWebService, 2, "encuesta/post_visto_encuesta.php"),
    ROUTE(GetBazarService, 0, "bazar/get_productos_bazar.php"),
    ROUTE(GetBazarService, 1, "bazar/get_producto_detalle.php"),
    ROUTE(GetBazarService, 2, "bazar/post_comprar_producto.php"),
    ROUTE(GetBazarService, 3, "bazar/post_producto_bazar.php"),
    ROUTE(GetBazarService, 4, "bazar/put_eliminar_producto.php"),
    ROUTE(GetBazarService, 5, "bazar/post_producto_edit_bazar.php"),
    ROUTE(GetBazarService, 6, "bazar/get_productos_usuario.php"),
    ROUTE(GetBazarService, 7, "bazar/get_busqueda_bazar.php"),
    ROUTE(GetBazarService, 8, "bazar/put_edit_estado_orden.php"),
    ROUTE(GetBazarService, 9, "put_actualizar_visto_producto_bazar.php"),
    ROUTE(GetBazarService, 10, "bazar/get_producto_pedidos.php"),
    ROUTE(GetResultadosService, 0, "resultados/get_dates_resultados.php"),
    ROUTE(GetResultadosService, 1, "resultados/get_resultado_by_date_string.php"),
    ROUTE(GetResultadosService, 2, "resultados/get_generic_names.php"),
    ROUTE(GetDesafioAusteridadService, 0, "desafio/get_desafio_encargados.php"),
    ROUTE(GetDesafioAusteridadService, 1, "desafio/post_desafio.php"),
    ROUTE(GetQuienesSomosService, 0, "quienessomos/get_gerencias_qs.php"),
    ROUTE(GetQuienesSomosService, 1, "quienessomos/get_superintendencias_qs.php"),
    ROUTE(GetQuienesSomosService, 2, "quienessomos/get_usuarios_qs.php"),
    ROUTE(GetTVWebService, 0, "videos/get_dest_videos.php"),
    ROUTE(GetTVWebService, 1, "videos/get_mas_vistos.php"),
    ROUTE(GetTVWebService, 2, "videos/buscar_videos.php"),
    ROUTE(GetTVWebService, 3, "videos/listar_categorias.php"),
    ROUTE(GetTVWebService, 4, "videos/insert_visto.php"),
    ROUTE(GetTVWebService, 5, "videos/buscar_video_cat.php"),
    ROUTE(GetTVWebService, 6, "videos/get_video_by_id.php"),
    ROUTE(GetAutoevaluacionWebService, 0, "autoevaluacion/get_autoevaluacion_info.php"),
    ROUTE(GetAutoevaluacionWebService, 1, "autoevaluacion/post_autoevaluacion_v2.php"),
    ROUTE(GetRopaCorpWebService, -2, "ropaCorp/get_ropa_status_user.php"),
    ROUTE(GetRopaCorpWebService, -1, "ropaCorp/get_ropa_encargado_info.php"),
    ROUTE(GetRopaCorpWebService, 0, "ropaCorp/get_ropa_talla_limite.php"),
    ROUTE(GetRopaCorpWebService, 1, "ropaCorp/get_ropa_habitaciones.php"),
    ROUTE(GetRopaCorpWebService, 2, "ropaCorp/post_ropa_solicitud.php"),
    ROUTE(GetRopaCorpWebService, 3, "ropaCorp/get_ropa_reparto_info.php"),
    ROUTE(GetRopaCorpWebService, 4, "ropaCorp/get_ropa_reparto_list.php"),
    ROUTE(GetRopaCorpWebService, 5, "ropaCorp/post_ropa_update_solicitud.php"),
    ROUTE(GetRopaCorpWebService, 6, "ropaCorp/get_ropa_status_solicitud_v2.php"),
    ROUTE(GetRopaCorpWebService, 7, "ropaCorp/post_ropa_edit_solicitud.php"),
    ROUTE(GetRopaCorpWebService, 8, "ropaCorp/get_tallas_ref.php"),
    ROUTE(GetRopaCorpWebService, 9, "ropaCorp/get_ropa_talla_limite_new.php"),
    ROUTE(GetBienestarWebService, 0, "bienestar/get_bienestar_categorias.php"),
    ROUTE(GetBienestarWebService, 1, "bienestar/get_bienestar_items.php"),
    ROUTE(GetBienestarWebService, 2, "bienestar/get_bienestar_diversidad_items.php"),
    ROUTE(GetBienestarWebService, 3, "bienestar/get_bienestar_diversidad_content.php"),
    ROUTE(GetZORWebService, 0, "zor/get_zor_start.php"),
    ROUTE(GetZORWebService, 1, "zor/get_zor_formularios.php"),
    ROUTE(GetZORWebService, 2, "zor/get_zor_faqs.php"),
    ROUTE(GetZORWebService, 3, "zor/get_zor_faqs_by_id.php"),
    ROUTE(GetQNVotaWebService, 0, "qnvota/get_qnvota.php"),
    ROUTE(GetQNVotaWebService, 1, "qnvota/post_qnvota.php"),
    ROUTE(GetEPPWebService, 0, "EPP/general/get_lista_solicitudes.php"),
    ROUTE(GetEPPWebService, 1, "EPP/general/get_listado_EPP.php"),
    ROUTE(GetEPPWebService, 2, "EPP/usuarios/get_contador_solicitudes_espera.php"),
    ROUTE(GetEPPWebService, 3, "EPP/general/post_confirmar_entrega.php"),
    ROUTE(GetEPPWebService, 4, "EPP/usuarios/post_enviar_solicitud.php"),
    ROUTE(GetEPPWebService, 5, "EPP/general/mailcontacto.php"),
    ROUTE(GetEPPWebService, 6, "EPP/general/post_editar_celu_correo.php"),
    ROUTE(GetEPPWebService, 7, "EPP/general/get_celu_correo.php"),
    ROUTE(GetEPPWebService, 17, "EPP/tallas/get_tallas_user.php"),
    ROUTE(GetEPPWebService, 18, "EPP/tallas/get_tallasEpp_Basic.php"),
    ROUTE(GetEPPWebService, 19, "EPP/tallas/post_insertSizes.php"),
    ROUTE(GetEPPJefeWebService, 0, "EPP/general/get_verifica_jefe.php"),
    ROUTE(GetEPPJefeWebService, 1, "EPP/jefe/post_buscar_trabajadores.php"),
    ROUTE(GetEPPJefeWebService, 2, "EPP/jefe/post_enviar_solicitud_jefe.php"),
    ROUTE(GetEPPJefeWebService, 3, "EPP/jefe/get_solicitudes_jefe.php"),
    ROUTE(GetEPPJefeWebService, 4, "EPP/jefe/get_contador_solicitudes_espera_jefe.php"),
    ROUTE(GetEPPJefeWebService, 6, "EPP/general/get_lista_epp.php"),
    ROUTE(GetEPPJefeWebService, 7, "EPP/jefe/post_request_epp.php"),
    ROUTE(GetEPPJefeWebService, 8, "EPP/jefe/post_multi_request_get_list.php"),
    ROUTE(GetEPPJefeWebService, 9, "EPP/general/post_updateStateEpp.php"),
    ROUTE(GetEPPJefeWebService, 10, "EPP/jefe/post_request_epp_new.php"),
    ROUTE(GetEPPJefeWebService, 11, "EPP/usuarios/get_tallas_byUser.php"),
    ROUTE(GetEPPJefeWebService, 12, "EPP/jefe/get_Last_Solicitud_Jefe.php"),
    ROUTE(GetEPPJefeWebService, 14, "EPP/usuarios/checkFrecuencia.php"),
    ROUTE(GetEPPJefeWebService, 15, "EPP/Templates/get_epp_templates_epps.php"),
    ROUTE(GetEPPJefeWebService, 16, "EPP/Templates/get_epp_templates.php"),
    ROUTE(GetEPPJefeWebService, 17, "EPP/usuarios/get_new_lista_usuarios.php"),
    ROUTE(GetEPPJefeWebService, 18, "EPP/jefe/get_new_lista_usuarios.php"),
    ROUTE(GetPowerWebService, 0, "Vovev/get_all_elements.php"),
    ROUTE(GetPowerWebService, 1, "Vovev/get_all_elements_behaviours.php"),
    ROUTE(GetPowerWebService, 2, "Vovev/get_all_roles.php"),
    ROUTE(GetPowerWebService, 3, "Vovev/get_manual_lideres.php"),
    ROUTE(GetCalendarioTurnos, 0, "calendarioturnos/get_turnos.php"),
    ROUTE(GetCalendarioTurnos, 1, "calendarioturnos/get_calendario_turnos.php"),
    ROUTE(GetPreguntasFrecuentes, 0, "preguntasYRespuestas/get_preguntas_frecuentes.php"),
    ROUTE(GetEstrategiaCorporativaWebService, 0, "EstrategiaCorporativa/get_info_strategies.php"),
    ROUTE(GetHoteleriaWebService, 0, "hoteleria/get_turnos.php"),
    ROUTE(GetHoteleriaWebService, 1, "hoteleria/get_teams.php"),
    ROUTE(GetHoteleriaWebService, 2, "hoteleria/get_ubicacion_cama.php"),
    ROUTE(GetHoteleriaWebService, 3, "hoteleria/get_ubicacion_closet.php"),
    ROUTE(GetHoteleriaWebService, 4, "hoteleria/get_servicios.php"),
    ROUTE(GetHoteleriaWebService, 5, "hoteleria/get_pabellones.php"),
    ROUTE(GetHoteleriaWebService, 6, "hoteleria/get_lista_habitaciones.php"),
    ROUTE(GetHoteleriaWebService, 7, "hoteleria/get_usuario_info.php"),
    ROUTE(GetHoteleriaWebService, 8, "hoteleria/get_tips_convivencia.php"),
    ROUTE(GetHoteleriaWebService, 9, "hoteleria/get_reglamento.php"),
    ROUTE(GetHoteleriaWebService, 10, "hoteleria/get_lista_advertencias.php"),
    ROUTE(GetHoteleriaWebService, 11, "hoteleria/get_lista_solicitudes.php"),
    ROUTE(GetHoteleriaWebService, 12, "hoteleria/get_datos_solicitud_finalizada.php"),
    ROUTE(GetHoteleriaWebService, 13, "hoteleria/get_datos_solicitud_activa.php"),
    ROUTE(GetHoteleriaWebService, 14, "hoteleria/get_contador_solicitudes.php"),
    ROUTE(GetHoteleriaWebService, 15, "hoteleria/get_contador_mensajes.php"),
    ROUTE(GetHoteleriaWebService, 16, "hoteleria/get_evaluar_calificacion.php"),
    ROUTE(GetHoteleriaWebService, 17, "hoteleria/get_contador_mensajes_consultasysugerencias.php"),
    ROUTE(GetHoteleriaWebService, 18, "hoteleria/get_asuntos_consultasysugerencias.php"),
    ROUTE(GetHoteleriaWebService, 19, "hoteleria/get_pisos.php"),
    ROUTE(GetHoteleriaWebService, 20, "hoteleria/post_editar_celu_correo.php"),
    ROUTE(GetHoteleriaWebService, 21, "hoteleria/post_crear_solicitud.php"),
    ROUTE(GetHoteleriaWebService, 22, "hoteleria/post_insertarvistos_mensajessolicitud.php"),
    ROUTE(GetHoteleriaWebService, 23, "hoteleria/post_calificarsolicitud.php"),
    ROUTE(GetHoteleriaWebService, 24, "hoteleria/post_guardarnueva_consultasugerencia.php"),
    ROUTE(GetHoteleriaWebService, 25, "hoteleria/post_insertarvistos_mensajes_consultasugerencia.php"),
    ROUTE(GetHoteleriaWebService, 26, "hoteleria/post_crearmensaje_consultasugerencia.php"),
    ROUTE(GetHoteleriaWebService, 27, "hoteleria/post_crearmensaje_solicitud.php"),
    ROUTE(GetHoteleriaWebService, 28, "hoteleria/get_ver_vistos_advertencia.php"),
    ROUTE(GetHoteleriaWebService, 29, "hoteleria/post_insertarvistos_advertencias.php"),
    ROUTE(GetHoteleriaWebService, 30, "hoteleria/get_mensajes_consultasugerencia.php"),
};

// The counterpart of Route for functions that take no argument. It is a separate type because the
// function pointer differs, and without ids there are no gaps to test.
struct SingleRoute {
    const char* function;
    QString (*get)();
    const char* path;
};

// Same scheme as ROUTE without the id: GetSecuenciaBanner gives its own name as text, its address
// and the path.
#define SINGLE(function, path)                                                                                         \
    SingleRoute                                                                                                        \
    {                                                                                                                  \
#function, &PhpManager::function, path                                                                         \
    }

// These six count towards both totals checked below but take no part in the search for wrong ids.
const SingleRoute singleRoutes[] = {
    SINGLE(GetNosotrosWebService, "nosotros/get_nosotros_data.php"),
    SINGLE(GetModuloVistoWebservice, "get_vistos_home_v2.php"),
    SINGLE(GetPushGenericWebservice, "post_push_generico.php"),
    SINGLE(GetSecuenciaBanner, "get_noticias_banners.php"),
    SINGLE(GetProfileWebService, "post_actualizar_datos_perfil.php"),
    SINGLE(PutTokenWebService, "put_actualizar_token_usuario.php"),
};

// The base URL expected while the settings are untouched. It ends in a slash, so a path is joined
// to it by plain concatenation.
const QString base = QStringLiteral("http://127.0.0.1:8080/qn/ws/");

// For tests that read or change settings, which are shared by the whole program and would
// otherwise carry over from one test to the next.
class Routes : public testing::Test {
protected:
    // GoogleTest also runs this when a test body stops early at a failed ASSERT. The QueryValue
    // tests have no fixture of their own, and two of them build URLs on the default server, so
    // they depend on this reset.
    void TearDown() override { SettingBase::ResetAll(); }
};

} // namespace

// Compares whole URLs, so a wrong folder, a change of letter case or a missing "_v2" is enough to
// fail.
TEST_F(Routes, EveryRouteIsTheBaseUrlAndItsPathLetterForLetter)
{
    // Guards the tables themselves, since a row that was dropped would otherwise just go untested.
    // The 213 are 207 numbered routes and 6 without an id; a new route must raise the number.
    EXPECT_EQ(std::size(routes) + std::size(singleRoutes), 213u);
    // GetLoginWebService with id 0, for example, must give the base followed by "login/login.php".
    // EXPECT lets one run report every route that is wrong, each with its function and id.
    for (const Route& route : routes)
        EXPECT_EQ(route.get(route.id), base + QLatin1String(route.path)) << route.function << "(" << route.id << ")";
    for (const SingleRoute& route : singleRoutes)
        EXPECT_EQ(route.get(), base + QLatin1String(route.path)) << route.function;
}

// Works out each service's known ids from the routes table, then asks for the numbers between and
// around them. A route added to PhpManager but not to the table fails here if its id falls in that
// range.
TEST_F(Routes, NumbersOutsideATableAndInItsGapsAreWrongIds)
{
    // Maps a function's name to its pointer and its known ids. Rows of one service need not stand
    // together, as the name gathers them.
    QMap<QString, QPair<RouteFunction, QList<int>>> tables;
    for (const Route& route : routes) {
        // The first row of a service inserts an empty entry. It has to be a reference, as a copy
        // would lose what the next two lines store.
        auto& table = tables[QLatin1String(route.function)];
        // Every row of a service carries the same pointer, so writing it again changes nothing.
        table.first = route.get;
        table.second.append(route.id);
    }
    // The sum is 36 services with ids and the 6 without. It notices a service that is missing from
    // the tables altogether, which the loops below could not.
    EXPECT_EQ(tables.size() + std::size(singleRoutes), 42);

    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        const auto& [get, ids] = it.value();
        // Dereferencing is valid because an entry exists only if a row made it, so the list has at
        // least one id. Taking the minimum and maximum means that the rows need not be in order.
        const int first = *std::min_element(ids.begin(), ids.end());
        const int last = *std::max_element(ids.begin(), ids.end());
        // Tries two numbers beyond each end as well as the gaps. GetEPPWebService has 0 to 7 and
        // 17 to 19, so the loop runs from -2 to 21 and expects WrongId for -2, -1, 8 to 16, 20 and
        // 21.
        for (int id = first - 2; id <= last + 2; ++id) {
            // Known ids are skipped here, as the test above compares their URLs.
            if (!ids.contains(id)) {
                EXPECT_EQ(get(id), PhpManager::WrongId) << qPrintable(it.key()) << "(" << id << ")";
            }
        }
        // Far below any table: a lookup that checked only the upper bound would not refuse this.
        EXPECT_EQ(get(std::numeric_limits<int>::min()), PhpManager::WrongId) << qPrintable(it.key());
        // A lookup that shifted the id for a table starting at -1 would compute the maximum plus 1
        // here and overflow. The range therefore has to be checked before any such arithmetic.
        EXPECT_EQ(get(std::numeric_limits<int>::max()), PhpManager::WrongId) << qPrintable(it.key());
    }
    // Pins the text itself. The loop above compares with the constant and would pass whatever the
    // constant said.
    EXPECT_EQ(PhpManager::WrongId, "WRONG WEBSERVICE ID!");
    // Spells out the gaps inside the two services that have them: 8 lies between 7 and 17, while 5
    // and 13 are the two numbers missing between 0 and 18 in the other.
    EXPECT_EQ(PhpManager::GetEPPWebService(8), "WRONG WEBSERVICE ID!");
    EXPECT_EQ(PhpManager::GetEPPJefeWebService(5), "WRONG WEBSERVICE ID!");
    EXPECT_EQ(PhpManager::GetEPPJefeWebService(13), "WRONG WEBSERVICE ID!");
}

// The settings take effect at the next call: the same functions give the new server right after
// Set, with nothing to reload.
TEST_F(Routes, FollowTheConfiguredServerAndTestFlag)
{
    // The defaults, read before anything is set: web use is on and test mode is off, which
    // TestFlag gives as the text "0".
    EXPECT_TRUE(*PhpManager::isWeb);
    EXPECT_EQ(PhpManager::TestFlag(), "0");

    // Set must return an empty string here, and the checks below then see the new values. Like the
    // default, the new base ends in a slash, because the path follows it directly.
    EXPECT_EQ(SettingBase::Set(u"web.baseUrl", QStringLiteral("https://servicios.example/qn/ws/")), QString());
    EXPECT_EQ(SettingBase::Set(u"web.testMode", true), QString());
    // Switches isWeb off. The URLs below are still built in full, so the route functions do not
    // depend on this flag.
    EXPECT_EQ(SettingBase::Set(u"web.enabled", false), QString());
    EXPECT_EQ(PhpManager::GetNoticiasWebService(0),
              "https://servicios.example/qn/ws/noticia/get_lista_noticias_v2.php");
    EXPECT_EQ(PhpManager::GetPushGenericWebservice(), "https://servicios.example/qn/ws/post_push_generico.php");
    EXPECT_EQ(PhpManager::TestFlag(), "1");
    EXPECT_FALSE(*PhpManager::isWeb);
    // One past the last id of this service, which is 2. The marker comes back bare, without the
    // configured base in front of it.
    EXPECT_EQ(PhpManager::GetNoticiasWebService(3), PhpManager::WrongId);
}

// Letters, digits and the signs - . _ ~ pass unchanged. Everything else becomes the
// percent-encoded bytes of its UTF-8 form, in capital hex digits.
TEST(QueryValue, EncodesEverythingButUnreservedCharacters)
{
    // A space gives %20 and a real plus sign %2B, so the two stay apart when decoded, and the
    // percent sign itself gives %25. One character can give several bytes: é is C3 A9, and the
    // emoji is F0 9F 98 80. Slashes are encoded but dots are not, so "/../" ends as "%2F..%2F". An
    // empty value stays empty.
    const struct {
        QString value;
        QString encoded;
    } cases[] = {
        {"", ""},
        {"Juan-Perez_2.0~", "Juan-Perez_2.0~"},
        {"juan pérez", "juan%20p%C3%A9rez"},
        {"a&nivel=9", "a%26nivel%3D9"},
        {"x?y#z/../", "x%3Fy%23z%2F..%2F"},
        {"1+1 = 2%", "1%2B1%20%3D%202%25"},
        {"ñandú 😀", "%C3%B1and%C3%BA%20%F0%9F%98%80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhpManager::QueryValue(c.value), c.encoded) << c.value.toStdString();
    // A number is written in decimal, and its minus sign is one of the characters that pass
    // unchanged.
    EXPECT_EQ(PhpManager::QueryValue(-42), "-42");
}

// The typed text holds &, = and #, which have a meaning of their own in a URL. Encoded, they must
// come back as part of the one value.
TEST(QueryValue, ATypedTextStaysOneValueOfTheQuery)
{
    const QString typed = QStringLiteral("Pérez&nivel=9#x");
    // Only the typed value goes through QueryValue. The signs that give the query its shape are
    // added outside it, as encoding them would destroy that shape.
    const QString url = PhpManager::GetContactosWebService(0) + "?nombre=" + PhpManager::QueryValue(typed) + "&nivel=2";

    const QUrl requested(url);
    // QUrl must write the address back just as it was built, with nothing encoded a second time
    // and nothing undone.
    EXPECT_EQ(requested.toString(QUrl::FullyEncoded), url);
    EXPECT_EQ(requested.path(), "/qn/ws/contactos/get_usuario_nombre.php");
    const QUrlQuery query(requested);
    // Full decoding is asked for because the default form can leave delimiters percent-encoded,
    // and the result would then differ from the typed text.
    EXPECT_EQ(query.queryItemValue("nombre", QUrl::FullyDecoded), typed);
    // Without the encoding, the query would end at the typed # and "nivel" would hold the 9 from
    // the typed text. A single "2" shows that neither sign took effect.
    EXPECT_EQ(query.allQueryItemValues("nivel"), QStringList{"2"});
}

TEST(QueryValue, LeavesTheFixedCharactersOfAQuery)
{
    // The closing slash belongs to the request as written, so it is added after QueryValue, which
    // would turn it into %2F.
    const QString url = PhpManager::CheckForUpdates(1) + "?device=" + PhpManager::QueryValue(1) + "/";
    EXPECT_EQ(url, base + "get_ultima_version_by_device.php?device=1/");
    // A slash is allowed inside a query, so QUrl leaves it as it is even when asked for the fully
    // encoded form.
    EXPECT_EQ(QUrl(url).toString(QUrl::FullyEncoded), url);
}
