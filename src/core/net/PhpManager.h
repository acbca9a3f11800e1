#pragma once

#include "engine/Settings.h"

#include <QString>

/// The addresses of the company's web services: one function per module gives the base URL followed by the path
/// of one endpoint, chosen by route number.
///
/// A number that is not in a function's table gives `WrongId` in place of an address; the request made with it
/// fails like any other. Nothing is encoded: a section appends its query after the address, passing every value
/// that it did not write itself through `QueryValue`.
///
///     Http::Get(PhpManager::GetEPPJefeWebService(17) + "?id_area=" + PhpManager::QueryValue(area));
class PhpManager {
public:
    PhpManager() = delete;

    /// The base URL of every route: the server's address followed by "/qn/ws/". Routes are appended directly.
    static inline const Setting<QString> webservices{
        "web.baseUrl", QStringLiteral("http://127.0.0.1:8080/qn/ws/"),
        QStringLiteral("Base URL of the company's web services; ends with \"/qn/ws/\"")};
    /// False makes the sections read their content from the test files packaged with the app.
    static inline const Setting<bool> isWeb{
        "web.enabled", true, QStringLiteral("Whether the sections call the web services (false: packaged test data)")};
    /// Posted by many requests as "is_test", so that the web services can tell a test build's requests apart.
    static inline const Setting<bool> isTestMode{
        "web.testMode", false, QStringLiteral("Marks the app's requests as those of a test build (is_test=1)")};

    /// What a route function gives for a number outside its table.
    static inline const QString WrongId = QStringLiteral("WRONG WEBSERVICE ID!");

    /// The value of the "is_test" form field: "1" in test mode, else "0".
    static QString TestFlag();

    /// `value` percent-encoded (UTF-8, everything but letters, digits and "-._~"), to be appended to a query:
    /// no typed or received text can add a field, end the query or change the path.
    static QString QueryValue(const QString& value);
    static QString QueryValue(qint64 value);

    static QString GetNosotrosWebService();
    static QString GetNoticiasWebService(int id);
    static QString GetLoginWebService(int id);
    static QString GetModuloVistoWebservice();
    static QString GetNotificacionesPushWebService(int id);
    static QString GetPopupSpam(int id);
    static QString GetMuro(int id);
    static QString GetAcademia(int id);
    static QString GetDesayunos(int id);
    static QString GetPushGenericWebservice();
    static QString CheckForUpdates(int id);
    static QString GetSecuenciaBanner();
    static QString GetProfileWebService();
    static QString GetSeguridadWebService(int id);
    static QString GetCulturaWebService(int id);
    static QString GetTransporteWebService(int id);
    static QString GetUsuarioWebService(int id);
    static QString GetCumpleWebService(int id);
    static QString GetActividadesWebService(int id);
    static QString GetContactosWebService(int id);
    static QString GetChatWebService(int id);
    static QString GetBeneficiosWebService(int id);
    static QString GetGaleriaWebService(int id);
    static QString GetEncuestaWebService(int id);
    static QString GetBazarService(int id);
    static QString PutTokenWebService();
    static QString GetResultadosService(int id);
    static QString GetDesafioAusteridadService(int id);
    static QString GetQuienesSomosService(int id);
    static QString GetTVWebService(int id);
    static QString GetAutoevaluacionWebService(int id);
    static QString GetRopaCorpWebService(int id);
    static QString GetBienestarWebService(int id);
    static QString GetZORWebService(int id);
    static QString GetQNVotaWebService(int id);
    static QString GetEPPWebService(int id);
    static QString GetEPPJefeWebService(int id);
    static QString GetPowerWebService(int id);
    static QString GetCalendarioTurnos(int id);
    static QString GetPreguntasFrecuentes(int id);
    static QString GetEstrategiaCorporativaWebService(int id);
    static QString GetHoteleriaWebService(int id);
};
