#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

#include <optional>

/// What the protective-equipment web services send and take: the catalogue of an area with its sizes and stock
/// per branch, the worker's sizes, templates, the request bodies and their replies, the request lists in the
/// worker's and the supervisor's format, the pick-up receipt and the small records of the section.
namespace EPPObject {

// The catalogue of an area.

struct Stock {
    RECORD
    FIELD(int, id_stock)
    FIELD(int, stock)
    FIELD(QString, branch)
};

struct TallasDisponibles {
    RECORD
    FIELD(QString, name_size)
    FIELD(int, id_talla)
    FIELD(QString, code_qn_size)
    FIELD(QList<Stock>, stock)
};

struct NewEPPFRomServer {
    RECORD
    FIELD(QString, name_epp)
    FIELD(QString, code_epp)
    FIELD(QString, code_qn)
    FIELD(int, limit)
    FIELD(int, size_epp)
    FIELD(int, id_epp)
    FIELD(QList<TallasDisponibles>, sizes)
    FIELD(QList<Stock>, stock)
};

struct ListaEPPDisponibles {
    RECORD
    FIELD(QList<NewEPPFRomServer>, epp)
};

// Stock tallies, built from the catalogue and never sent.

struct StockEPPS {
    RECORD
    FIELD(int, idTalla)
    FIELD(int, stock)
};

struct EPPStock {
    RECORD
    FIELD(int, idEPP)
    FIELD(QList<StockEPPS>, eppStock)
};

struct StockEPPSTmp {
    RECORD
    FIELD(int, idTalla)
    FIELD(int, stock)
};

struct EPPStockTmp {
    RECORD
    FIELD(int, idEPP)
    FIELD(QList<StockEPPSTmp>, eppStock)
};

// Templates.

struct Template {
    RECORD
    FIELD(int, id_template)
    FIELD(QString, nombre_template)
    FIELD(QString, descripcion)
};

struct Templates {
    RECORD
    FIELD(QList<Template>, templates)
};

struct EPPTemplate {
    RECORD
    FIELD(QString, code_epp)
    FIELD(QString, code_qn)
    FIELD(QString, name_epp)
    FIELD(int, limit)
    FIELD(int, size_epp)
    FIELD(int, id_epp)
    FIELD(QList<Stock>, stock)
};

struct EppsTemplates {
    RECORD
    FIELD(QList<EPPTemplate>, epps)
};

// The reply of a request send.

struct EppReader {
    RECORD
    FIELD(QString, order_id)
    /// Whether the server left the request incomplete. The record mapper never fills it from a reply, so after
    /// reading it is always absent.
    std::optional<bool> solicitud_incompleta;
    FIELD(QString, code_request)
    FIELD(QString, action)
    FIELD(QString, solicitud)
};

struct ServerReader {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(EppReader, epp)
};

/// The number of requests that wait to be picked up.
struct RetiroDataBasic {
    RECORD
    FIELD(int, epp_espera)
};

// Request lists, the worker's format.

struct EPPLectura {
    RECORD
    FIELD(int, id_epp)
    FIELD(QString, code_epp)
    FIELD(QString, nombre_epp)
    FIELD(int, cantidad_solicitada)
    FIELD(int, cantidad_modificada)
    FIELD(int, cantidad_entregada)
    FIELD(QString, id_talla)
    FIELD(QString, nombre_talla)
    FIELD(QString, nombre_estado_epp)
    FIELD(QList<int>, quantity)
    FIELD(QString, code_qn)
    FIELD(int, limit)
};

struct SolicitudDeEpp {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, nombre_cargo)
    FIELD(int, id_solicitud)
    FIELD(QString, codigo_solicitud)
    FIELD(int, id_estado_solicitud)
    FIELD(QString, nombre_estado)
    FIELD(QString, fecha_solicitud_dma)
    FIELD(QList<EPPLectura>, articulos)
};

struct EPPCESolis {
    RECORD
    FIELD(QList<SolicitudDeEpp>, epp_usuario)
};

// Request lists, the supervisor's format.

struct SoliUser {
    RECORD
    FIELD(QString, date_request_dma)
    FIELD(QString, name_user)
    FIELD(QString, last_name)
    FIELD(QString, second_last_name)
    FIELD(QString, originator_number)
    FIELD(QString, name_job)
    FIELD(QString, name_area)
    FIELD(int, id_state_request)
    FIELD(QString, name_state)
    FIELD(QString, color_state)
};

struct SoliEpp {
    RECORD
    FIELD(QString, code_epp)
    FIELD(QString, code_asignation_qn)
    FIELD(QString, name_epp)
    FIELD(QString, name_size)
    FIELD(QString, code_size)
    FIELD(int, quantity_requested)
    FIELD(int, quantity_modified)
    FIELD(int, quantity_given)
};

struct SolicitudDeEpp2 {
    RECORD
    FIELD(QString, code_request)
    FIELD(QList<SoliUser>, users)
    FIELD(QList<int>, id_epps)
    FIELD(QList<SoliEpp>, epps)
};

struct EPPCESolis2 {
    RECORD
    FIELD(QList<SolicitudDeEpp2>, epp)
};

// The pick-up receipt.

struct EPPEntrega {
    RECORD
    FIELD(int, id_epp)
    FIELD(int, cantidad_entregada)
};

struct EntregaPorConfirmar {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_solicitud)
    FIELD(QList<EPPEntrega>, listado_epp)
};

// The section's own records.

struct Usuario {
    RECORD
    FIELD(int, tipo_modalidad)
    FIELD(int, id_area)
};

struct ValoresJefe {
    RECORD
    FIELD(Usuario, usuario)
};

struct dataus {
    RECORD
    FIELD(QString, correo_usuario)
    FIELD(QString, telefono_usuario)
};

struct varreloads {
    RECORD
    FIELD(dataus, usuario)
};

struct CambiadorDatos {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, correo)
    FIELD(QString, telefono)
};

struct CheckFrecuencia {
    RECORD
    FIELD(QList<int>, id_usuario)
    FIELD(QList<QString>, arrEpp)
};

struct ListaEPPF {
    RECORD
    FIELD(int, id_epp)
    FIELD(bool, solicitado)
};

struct CheckFrecuenciaResultado {
    RECORD
    FIELD(QList<ListaEPPF>, solicitud)
};

// The worker's sizes.

struct SizesUser {
    RECORD
    FIELD(int, id_size)
    FIELD(QString, name_size)
};

struct EPPsByUser {
    RECORD
    FIELD(int, id_epp)
    FIELD(QString, name_epp)
    FIELD(QString, code_epp)
    FIELD(int, limit)
    FIELD(int, size_epp)
    FIELD(SizesUser, sizes_user)
};

struct ListaEPPByUser {
    RECORD
    FIELD(QList<EPPsByUser>, epp)
};

struct EPPBasicSizes {
    RECORD
    FIELD(int, id_epp)
    FIELD(QString, name_epp)
    FIELD(QString, code_epp)
    FIELD(QList<SizesUser>, sizes)
};

struct ListaEPPBasicSizes {
    RECORD
    FIELD(QList<EPPBasicSizes>, epp)
};

struct EPPSize {
    RECORD
    FIELD(int, id_epp)
    FIELD(int, id_size)
};

struct EPPSizes {
    RECORD
    FIELD(int, id_user)
    FIELD(QList<EPPSize>, epp)
};

/// One row of the size panel, built in memory.
struct EPPsByUserSelect {
    int id_epp = 0;
    QString name_epp;
    QString code_epp;
    int limit = 0;
    int size_epp = 0;
    int selectedIdEpp = 0;
    QString selectedNameEpp;
    QList<SizesUser> sizes_user;
};

// The worker's request body.

struct ListadoEPPFSend {
    RECORD
    FIELD(int, id_epp)
    FIELD(QString, name_epp)
    FIELD(int, cantidad_solicitada)
    FIELD(int, id_talla)
    FIELD(QString, name_talla)
};

struct SolicitudEPPIndividual {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QList<ListadoEPPFSend>, listado_epp)
};

// The supervisor's last request, which the team wizard repeats.

struct ArticulosEPP {
    RECORD
    FIELD(int, id_epp)
    FIELD(int, nombre_talla)
    FIELD(QString, id_talla)
    FIELD(int, cantidad_solicitada)
    FIELD(int, cantidad_limite)
};

struct UsuariosEPP {
    RECORD
    FIELD(QString, id_usuario)
    FIELD(QList<ArticulosEPP>, articulos)
};

struct Solicitudes {
    RECORD
    FIELD(QList<QString>, idsArticulosSolicitud)
    FIELD(QList<UsuariosEPP>, solicitud)
};

} // namespace EPPObject
