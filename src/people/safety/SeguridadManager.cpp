/*
 * Drives the safety section: a start screen, two lists over it and four content panels on top.
 * LoadContent either opens a panel from data already held or asks for it, and SetJSON sends a
 * reply to the setter for its mode number, which fills the state and opens the panel through
 * EnableList or EnableContent. ErrorJSONid takes both failed requests and unreadable replies.
 * currentList and currentContent name the open panels and go back to -1 when those have slid out,
 * and BackButton closes one layer at a time.
 */
#include "people/safety/SeguridadManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/data/DateValues.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "engine/Http.h"
#include "engine/RichText.h"
#include "people/common/PeopleLog.h"

#include <QUrl>

using namespace SeguridadObject;

namespace {

const QString Problem = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");

/// The detail's text rows: each marked with a bullet when its list has more than one entry.
template <class T>
QVariantList TextRows(const QList<T>& items, QString T::*text)
{
    // The field comes as a pointer to member, so one function serves actions, causes and lessons.
    // One entry gets `bullet` false; with two, both get true.
    QVariantList rows;
    for (const T& item : items)
        rows << QVariantMap{{u"texto"_qs, item.*text}, {u"bullet"_qs, items.size() > 1}};
    return rows;
}

} // namespace

SeguridadManager::SeguridadManager(QQuickItem* parent)
    : SectionBase(parent)
{
    form.msgCounterMax = 400;
    form.sentEvent = u"Comité Paritario - Mensaje enviado"_qs;
}

SeguridadManager::~SeguridadManager() = default;

void SeguridadManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void SeguridadManager::OnStarted()
{
    SectionBase::OnStarted();
    // The start screen needs no download.
    MoveMainRectAtStart();
    for (GenericPanel* panel :
         {&incidentesPanel, &campaniasPanel, &detallePanel, &campaniaPagePanel, &comitePanel, &observadoresPanel})
        panel->Init(baseOffsetX);
    form.Place(baseOffsetX);
}

GenericPanel& SeguridadManager::ListPanel(int index)
{
    return index == 0 ? incidentesPanel : campaniasPanel;
}

GenericPanel& SeguridadManager::ContentPanel(int index)
{
    // Contents 0 to 3 in order. EnableContent turns other indexes away before it asks, so the
    // default case stands for 3.
    switch (index) {
    case 0:
        return detallePanel;
    case 1:
        return campaniaPagePanel;
    case 2:
        return comitePanel;
    default:
        return observadoresPanel;
    }
}

void SeguridadManager::ShowLoading(bool on)
{
    if (loading)
        loading->EnableLoading(on);
}

void SeguridadManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void SeguridadManager::SelectSection(int id, bool isListArea)
{
    // Lists are areas 0 and 1, and contents follow from 2 on: content id 2, the representatives,
    // becomes area 4.
    if (isListArea)
        LoadContent(id, true);
    else
        LoadContent(id + 2, false);
}

void SeguridadManager::LoadContent(int area, bool isListArea)
{
    // A panel that is already open is not loaded again. Once a content has closed, currentContent
    // is -1 and the sum is 1, which is no content's area.
    if ((isListArea && area == *currentList) || (!isListArea && area == *currentContent + 2))
        return;
    // The route picks the web service and the mode picks the setter in SetJSON; they can differ,
    // as for the representatives with route 2 and mode 4.
    const auto request = [this](int route, int mode) {
        const QString url = PhpManager::GetSeguridadWebService(route);
        qCDebug(lcPeople).noquote() << "Webservice: " + url;
        ShowLoading(true);
        LoadJSON(url, mode);
    };
    switch (area) {
    case 0:
        // A reply with a positive status is shown again without a request; otherwise the list is
        // asked for anew. The other cases that test a status work alike.
        if (incidentesListData.status > 0)
            EnableList(0, true);
        else
            request(0, 0);
        break;
    case 1:
        if (campaniasData.status > 0)
            EnableList(1, true);
        else
            request(1, 1);
        break;
    case 2: {
        // The incident loaded last is still in the state, so its panel just slides in.
        if (incidenteID == lastIncidenteID) {
            EnableContent(0, true);
            break;
        }
        ShowLoading(true);
        // Empties the text rows of the previous incident before the new one is asked for.
        KillIncidenteData();
        qCDebug(lcPeople).noquote() << "id_incidente: " + QString::number(incidenteID);
        const QString url = PhpManager::GetSeguridadWebService(4);
        qCDebug(lcPeople).noquote() << "Webservice: " + url;
        LoadJSON(url, Form{{"id_incidente", incidenteID}}, 2);
        // Noted when the request goes out, not when the reply comes, which is why ErrorJSONid has
        // to set it back to -1.
        lastIncidenteID = incidenteID;
        break;
    }
    case 4:
        if (representantesData.status > 0)
            EnableContent(2, true);
        else
            request(2, 4);
        break;
    case 5:
        if (observadoresData.status > 0)
            EnableContent(3, true);
        else
            request(3, 5);
        break;
    default:
        if (area != 3)
            qCDebug(lcPeople) << "Something's wrong. Check the mode value";
        // The campaign page, area 3, needs no request: SetJSON ignores the text for that mode and
        // opens content 1.
        AfterFrame(area);
        break;
    }
}

void SeguridadManager::KillIncidenteData()
{
    acciones = {};
    posteriorCausas = {};
    posteriorAcciones = {};
    aprendizaje = {};
}

Routine SeguridadManager::AfterFrame(int area)
{
    co_await NextFrame();
    SetJSON(QString(), area);
}

void SeguridadManager::OpenIncidenteDetalle(int row)
{
    if (row < 0 || row >= incidentesList.Size())
        return;
    // Has to be set before LoadContent, which compares it with lastIncidenteID to decide whether
    // to ask the server.
    incidenteID = incidentesList.At(row).value(u"id"_qs).toInt();
    LoadContent(2, false);
}

void SeguridadManager::SetJSON(const QString& json, int mode)
{
    // A reply may arrive while the section is leaving; handling it would slide a panel into a
    // closing screen.
    if (IsClosing())
        return;
    qCDebug(lcPeople).noquote() << "Mode: " + QString::number(mode);
    switch (mode) {
    case 0:
        SetIncidentes(json);
        break;
    case 1:
        SetCampanias(json);
        break;
    case 2:
        SetIncidente(json);
        break;
    case 3:
        EnableContent(1, true);
        break;
    case 4:
        SetRepresentantes(json);
        break;
    case 5:
        SetObservadores(json);
        break;
    default:
        qCDebug(lcPeople) << "Something's wrong. Check the mode value";
        break;
    }
}

void SeguridadManager::ErrorJSONid(int mode)
{
    // The indicator that the request turned on goes, and a failed detail is asked for again next time.
    ShowLoading(false);
    if (mode == 2)
        lastIncidenteID = -1;
    // Before hasInit no warning is raised here, but the base still learns of the failure below.
    if (*hasInit)
        Warn(Problem);
    SectionBase::ErrorJSONid(mode);
}

void SeguridadManager::EnableList(int index, bool show)
{
    // A call during a slide is dropped, whether it opens or closes, so two tweens do not move the
    // panels at once.
    if (m_animatingList)
        return;
    isList = show;
    m_animatingList = true;
    GenericPanel& panel = ListPanel(index);
    if (show) {
        currentList = index;
        panel.EnableCanvas(true);
        ShowLoading(false);
        // The callbacks run after this method has returned. They may hold the panel by reference
        // because it belongs to the section and is no local.
        Tween::Run(
            this, baseOffsetX, 0, 0.5s, Curve::OutSine, [&panel](double x) { panel.SetOffset(x, 1); },
            [this] {
                m_animatingList = false;
                // The start screen is hidden after the list has covered it, so there is no gap to
                // see during the slide.
                mainListAlpha = 0;
            });
        return;
    }
    // Closing goes the other way round: the start screen is back before the list uncovers it.
    mainListAlpha = 1;
    Tween::Run(
        this, 0, baseOffsetX, 0.5s, Curve::InSine, [&panel](double x) { panel.SetOffset(x, 1); },
        [this, &panel] {
            m_animatingList = false;
            panel.EnableCanvas(false);
            // Reset at the end of the slide; from then on LoadContent accepts this list again.
            currentList = -1;
        });
}

void SeguridadManager::EnableContent(int index, bool show)
{
    // The range test also stops the -1 of currentContent when nothing is open.
    if (m_animatingContent || index < 0 || index > 3)
        return;
    qCDebug(lcPeople).noquote() << "ID: " + QString::number(index);
    // Set at the start of the slide, so BackButton already goes by the new state while the panel
    // is moving.
    isContent = show;
    m_animatingContent = true;
    GenericPanel& panel = ContentPanel(index);
    // What lies beneath: the list under an incident or a campaign, the start screen under the others.
    const auto beneath = [this, index](bool shown) {
        if (index <= 1)
            ListPanel(index).EnableCanvas(shown);
        else
            mainListAlpha = shown ? 1 : 0;
    };
    if (show) {
        currentContent = index;
        qCDebug(lcPeople).noquote() << "CurrentContent: " + QString::number(index);
        panel.EnableCanvas(true);
        ShowLoading(false);
        Tween::Run(
            this, baseOffsetX, 0, 0.5s, Curve::OutSine, [&panel](double x) { panel.SetOffset(x, 1); },
            [this, index, beneath] {
                // What lies beneath stays drawn until the content covers it; the closing branch
                // brings it back before the slide starts.
                beneath(false);
                // The campaign opens when its panel has arrived, using the address and mode that
                // CampaignPage stored before the slide.
                if (index == 1)
                    OpenCampanya();
                m_animatingContent = false;
            });
        return;
    }
    beneath(true);
    Tween::Run(
        this, 0, baseOffsetX, 0.5s, Curve::InSine, [&panel](double x) { panel.SetOffset(x, 1); },
        [this, &panel] {
            m_animatingContent = false;
            panel.EnableCanvas(false);
            currentContent = -1;
        });
}

void SeguridadManager::SetIncidentes(const QString& json)
{
    const auto data = Json::Read<MainIncidentesListData>(json);
    // An unreadable reply takes the same way as a failed request, and the data held so far is not
    // overwritten.
    if (!data) {
        ErrorJSONid(0);
        return;
    }
    incidentesListData = *data;
    QList<QVariantMap> rows;
    for (const IncidentesList& item : incidentesListData.incidentes)
        rows << QVariantMap{{u"id"_qs, item.id_incidente}, {u"titulo"_qs, item.titulo_incidente}};
    incidentesList.Set(rows);
    EnableList(0, true);
}

void SeguridadManager::SetIncidente(const QString& json)
{
    const auto data = Json::Read<MainIncidente>(json);
    if (!data) {
        ErrorJSONid(2);
        return;
    }
    incidenteData = data->incidente;
    const IncidenteContexto& contexto = incidenteData.contexto;
    nombre = contexto.nombre_incidente;
    // A date or an hour of another form is left out; the rest of the detail shows.
    const auto date = DateValues::ConvertFechaJSON(contexto.fecha_incidente);
    // With no date the label is emptied, so the previous incident's date does not remain.
    fecha =
        date ? DateValues::GetFechaComplete(date->date().day(), date->date().month(), date->date().year()) : QString();
    hora = DateValues::GetHourShort(contexto.hora_incidente).value_or(QString());
    posicion = contexto.posicion;
    edificio = contexto.edificio_incidente;
    numero = incidenteData.info.numero_incidente;
    nivel = incidenteData.info.nivel_incidente;
    area = incidenteData.info.area_incidente;
    descripcion = incidenteData.info.descripcion_incidente;
    resumen = incidenteData.resumen;
    // The texts are in place now, but the panel opens at the end of this routine, after the
    // picture has come or failed.
    SetIncidenteData(incidenteData.img_url_incidente);
}

Routine SeguridadManager::SetIncidenteData(QString picture)
{
    // Clears the previous picture first, so that it is not shown with the new texts if the
    // download fails.
    incidentePic = QImage();
    incidentePicRatio = 0;
    if (!picture.isEmpty()) {
        const PictureDownload::PictureReply reply = co_await PictureDownload::Get(picture, QSize(1000, 1000));
        // A picture that does not come leaves the placeholder.
        incidentePic = reply.image;
        // Height over width: 640 by 480 gives 0.75. The cast comes before the division, since
        // whole numbers would give 0. Without a picture the ratio stays 0.
        if (reply.ok())
            incidentePicRatio = static_cast<double>(reply.image.height()) / reply.image.width();
    }
    acciones = TextRows(incidenteData.acciones, &Accion::descripcion_accion);
    posteriorCausas = TextRows(incidenteData.posterior_causas, &Causa::descripcion_causa);
    posteriorAcciones = TextRows(incidenteData.posterior_acciones, &Accion::descripcion_accion);
    aprendizaje = TextRows(incidenteData.aprendizaje, &Aprendizaje::descripcion_aprendizaje);
    // Leaves a frame between filling the rows and starting the slide.
    co_await NextFrame();
    EnableContent(0, true);
}

void SeguridadManager::SetCampanias(const QString& json)
{
    const auto data = Json::Read<MainCampaniasData>(json);
    if (!data) {
        ErrorJSONid(1);
        return;
    }
    campaniasData = *data;
    QList<QVariantMap> rows;
    // Each row carries its address and format besides the title, because OpenCampania works from
    // the row alone.
    for (const Campanias& item : campaniasData.campanias)
        rows << QVariantMap{{u"id"_qs, item.id_campania},
                            {u"titulo"_qs, item.titulo_campania},
                            {u"url"_qs, item.url},
                            {u"modo"_qs, item.formato_tipo}};
    campaniasList.Set(rows);
    EnableList(1, true);
}

void SeguridadManager::OpenCampania(int row)
{
    if (row < 0 || row >= campaniasList.Size())
        return;
    const QVariantMap item = campaniasList.At(row);
    campaniaTitulo = item.value(u"titulo"_qs).toString();
    AnalyticsSettings::Send(u"Seguridad - Campañas - "_qs, *campaniaTitulo, 0);
    CampaignPage(item.value(u"url"_qs).toString(), item.value(u"modo"_qs).toString());
}

// The texts are taken by value: the routine goes on a frame later, when the caller's temporaries
// are gone.
Routine SeguridadManager::CampaignPage(QString url, QString mode)
{
    co_await NextFrame();
    // Has to come before EnableContent, whose slide ends in OpenCampanya reading both values.
    SetCampaniasValue(url, mode);
    EnableContent(1, true);
}

void SeguridadManager::SetCampaniasValue(const QString& url, const QString& mode)
{
    currentURL = url;
    campaniaMode = mode;
}

void SeguridadManager::OpenCampanya()
{
    qCDebug(lcPeople).noquote() << *currentURL;
    // "URL" shows the address inside the panel and fades it in over 0.4 s; "PDF" hands it to the
    // device to open. With another mode the panel stays without content.
    if (*campaniaMode == u"URL") {
        iFramePdf = *currentURL;
        Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
    } else if (*campaniaMode == u"PDF") {
        Device::links()->open(*currentURL);
    }
}

void SeguridadManager::KillPdf()
{
    // Hidden before the address is emptied, so the change of page is not seen.
    iFrameAlpha = 0;
    iFramePdf = QString();
}

void SeguridadManager::SetRepresentantes(const QString& json)
{
    const auto data = Json::Read<MainRepresentantesData>(json);
    if (!data) {
        ErrorJSONid(4);
        return;
    }
    representantesData = *data;
    comiteInfo = representantesData.info;
    // The contact comes from the server and is escaped before it joins the markup, so a "<" or "&"
    // in it shows as text.
    contacto = RichText::ToStyled(u"Contacto: <color #00BDD380><u>"_qs + representantesData.contacto.toHtmlEscaped()
                                  + u"</u></color>"_qs)
                   .html;
    // The rows are built anew: a reply kept for another try does not add to the old ones.
    const auto group = [](const QString& titulo, const QList<QString>& names) {
        QVariantList filas;
        // `color` alternates 0, 1, 0 down the rows and starts at 0 again in each group.
        for (int i = 0; i < names.size(); ++i)
            filas << QVariantMap{{u"nombre"_qs, names[i]}, {u"color"_qs, i % 2}};
        return QVariantMap{{u"titulo"_qs, titulo}, {u"filas"_qs, filas}};
    };
    grupos = QVariantList{
        group(u"Representantes de los trabajadores"_qs, representantesData.trabajadores.representantes),
        group(u"Suplentes de los trabajadores"_qs, representantesData.trabajadores.suplentes),
        group(u"Representantes de la empresa"_qs, representantesData.empresa.representantes),
        group(u"Suplentes de la empresa"_qs, representantesData.empresa.suplentes),
    };
    // The argument is a content index, not an area: the representatives are content 2 but area 4.
    AfterLayout(2);
}

void SeguridadManager::SetObservadores(const QString& json)
{
    const auto data = Json::Read<MainObservadoresData>(json);
    if (!data) {
        ErrorJSONid(5);
        return;
    }
    observadoresData = *data;
    observacionInfo = observadoresData.info;
    observaciones = observadoresData.observaciones;
    AfterLayout(3);
}

Routine SeguridadManager::AfterLayout(int content)
{
    // Two frames give the rows just set time to be laid out before the panel moves.
    co_await NextFrame();
    co_await NextFrame();
    EnableContent(content, true);
}

QString SeguridadManager::MyEscapeURL(const QString& text)
{
    // Percent-encodes for use in a link: "a b" becomes "a%20b".
    return QString::fromUtf8(QUrl::toPercentEncoding(text)).replace(u"+"_qs, u"%20"_qs);
}

void SeguridadManager::SendMail()
{
    // The address is the one SetRepresentantes stored with its reply, while OpenComiteMail uses a
    // separate state value.
    Device::links()->open(u"mailto:"_qs + representantesData.contacto + u"?subject="_qs + MyEscapeURL(QString())
                          + u"&body="_qs + MyEscapeURL(QString()));
}

void SeguridadManager::OpenComiteMail()
{
    Device::links()->open(QStringLiteral("mailto:%1").arg(*comiteMail));
}

void SeguridadManager::OpenPhone()
{
    Device::links()->open(u"tel:"_qs + helpPhone.get());
}

void SeguridadManager::BackButton()
{
    // Back does nothing while the section is still starting.
    if (*isStarting)
        return;
    // A list with nothing on it closes to the start screen. With a content on top, the content
    // goes first and the list stays, so a second press is needed for the list.
    if (*isList && !*isContent) {
        EnableList(*currentList, false);
    } else if (*isList && *isContent) {
        // Takes an embedded page away before the panel slides out; for an incident there is none
        // and the call changes nothing that shows.
        KillPdf();
        EnableContent(*currentContent, false);
    } else if (!*isList && !*isContent) {
        ExitSection(true, true);
    } else if (*form.isMSG) {
        // Reached with a content opened straight from the start screen: the message form over it
        // closes first, and the next press closes the content.
        form.EnableMSGPanel(false);
    } else {
        EnableContent(*currentContent, false);
    }
}

void SeguridadManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
