/*
 * Runs the activities section as three requests whose mode numbers, 0 to 2, also pick the web
 * service and the reply's handler: a month's marks, a day's list and an activity's detail. The
 * calendar starts the first two, through its signals and the Host interface, and a tapped row
 * starts the third. Replies are read into the public data records before the view's states change,
 * and an unreadable one takes the error path of its mode. The detail panel then slides over the
 * calendar, with its banner and map loaded around that slide.
 */
#include "people/activities/ActividadManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "people/common/PeopleLog.h"

using namespace ActividadObject;

ActividadManager::ActividadManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

ActividadManager::~ActividadManager() = default;

void ActividadManager::SetCalendar(ActividadCalendar* calendar)
{
    if (m_calendar == calendar)
        return;
    m_calendar = calendar;
    // The section passes itself twice: as the QObject whose life the calendar watches, and as the
    // Host it calls.
    if (m_calendar)
        m_calendar->SetManager(this, this);
    Q_EMIT calendarChanged();
}

void ActividadManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ActividadManager::OnActivated()
{
    SectionBase::OnActivated();
    // SetCalendar makes no connections, so the calendar has to be set before activation for its
    // layouts and month changes to load anything. The connections are kept so that OnDeactivated
    // can drop them and a later activation doesn't load each month twice.
    if (m_calendar)
        m_loaders = {connect(m_calendar, &CalendarController::OnCalendarCreated, this, &ActividadManager::GetActs),
                     connect(m_calendar, &CalendarController::OnMonthChanged, this, &ActividadManager::GetActs)};
}

void ActividadManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    for (const auto& loader : std::as_const(m_loaders))
        disconnect(loader);
    m_loaders.clear();
}

void ActividadManager::OnStarted()
{
    // The first request comes from the calendar when it is laid out.
    SectionBase::OnStarted();
    isListLoading = false;
    currentActividadRect.Init(baseOffsetX);
}

int ActividadManager::ShownYear() const
{
    // The year comes from the calendar at the moment of the request; without a calendar it is 0.
    return m_calendar ? m_calendar->_dateTime.date().year() : 0;
}

void ActividadManager::ShowLoading(bool on)
{
    if (!loading)
        loading = GenericLoading::instance;
    if (loading)
        loading->EnableLoading(on);
}

void ActividadManager::GetActs(int month)
{
    // The month goes out with two digits, so 3 is sent as "03"; GetDayActs sends its day and month
    // as plain numbers and pads only the log.
    const QString two = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    qCDebug(lcPeople).noquote() << "Mes: " + two;
    if (m_calendar)
        m_calendar->SetLoading(true);
    const Form form{{"is_test", PhpManager::TestFlag()}, {"month", two}, {"year", ShownYear()}};
    LoadJSON(PhpManager::GetActividadesWebService(0), form, 0);
}

void ActividadManager::GetDayActs(int d, int m)
{
    // The flag must be up before SpinList starts, since its loop tests it first and would end at
    // once.
    isListLoading = true;
    SpinList();
    qCDebug(lcPeople).noquote() << "Day: " + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    const Form form{{"is_test", PhpManager::TestFlag()}, {"day", d}, {"month", m}, {"year", ShownYear()}};
    LoadJSON(PhpManager::GetActividadesWebService(1), form, 1);
}

Routine ActividadManager::SpinList()
{
    while (*isListLoading) {
        co_await NextFrame();
        // Each frame adds about 8.33, so 60 frames turn the picture by 500. The loop has no other
        // end than isListLoading falling, which the list, an error or ForceClearList brings about.
        listLoadingAngle = *listLoadingAngle + 500.0 / 60.0;
    }
}

void ActividadManager::SetJSON(const QString& json, int mode)
{
    // A reply that arrives while the section closes is dropped before it can touch the view.
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        MonthReply(json);
        break;
    case 1:
        DayReply(json);
        break;
    case 2:
        InfoReply(json);
        break;
    default:
        qCWarning(lcPeople) << "Wrong Mode ERROR";
        break;
    }
}

void ActividadManager::ErrorJSONid(int mode)
{
    // Unreadable replies come here too, from the three reply handlers. The view is cleaned up only
    // after the start has finished; the base class hears of the error in both cases.
    if (*hasInit) {
        // Nothing stays turning: a failed month shows unmarked and the steps are free again.
        if (mode == 0 && m_calendar)
            m_calendar->MarkDays({});
        if (mode == 1)
            isListLoading = false;
        if (mode == 2)
            ShowLoading(false);
        if (GenericPanelWarning::instance)
            GenericPanelWarning::instance->SetWarning(u"Ha ocurrido un problema. Inténtelo nuevamente"_qs, true, false,
                                                      false);
    }
    SectionBase::ErrorJSONid(mode);
}

void ActividadManager::MonthReply(const QString& json)
{
    const auto data = Json::Read<MesActData>(json);
    if (!data) {
        ErrorJSONid(0);
        return;
    }
    mesActData = *data;
    if (m_calendar)
        m_calendar->MarkDays(mesActData.dias);
    // The entrance runs once, on the first month that could be read; a failed month leaves the
    // flag up for the next one.
    if (m_isFirstTime) {
        m_isFirstTime = false;
        MoveMainRectAtStart();
    }
}

void ActividadManager::ForceClearList()
{
    botonList.Clear();
    isListLoading = false;
}

void ActividadManager::DayReply(const QString& json)
{
    const auto data = Json::Read<DayActData>(json);
    if (!data) {
        ErrorJSONid(1);
        return;
    }
    dayActData = *data;
    CreateList();
}

void ActividadManager::CreateList()
{
    QList<QVariantMap> rows;
    for (const DayActList& act : dayActData.actividades)
        rows << QVariantMap{{u"id"_qs, act.id}, {u"nombre"_qs, act.titulo_actividad}};
    botonList.Set(rows);
    isListLoading = false;
}

void ActividadManager::ClickBoton(int row)
{
    // The row comes from the view and may be out of date if the list was emptied meanwhile.
    if (row < 0 || row >= botonList.Size())
        return;
    const QVariantMap item = botonList.At(row);
    const QString nombre = item.value(u"nombre"_qs).toString();
    GetActInfo(item.value(u"id"_qs).toInt(), nombre);
    AnalyticsSettings::Send(u"Actividades - "_qs, nombre, 0);
}

void ActividadManager::GetActInfo(int id, const QString& nombre)
{
    ShowLoading(true);
    // The title is the tapped row's name and is set before the reply, which brings only the other
    // texts.
    actTitle = nombre;
    const Form form{{"is_test", PhpManager::TestFlag()}, {"id_actividad", id}};
    LoadJSON(PhpManager::GetActividadesWebService(2), form, 2);
}

QString ActividadManager::Horario(const QString& inicio, const QString& fin)
{
    return fin.isEmpty() ? u"Desde las "_qs + inicio : u"De "_qs + inicio + u" a "_qs + fin;
}

void ActividadManager::InfoReply(const QString& json)
{
    const auto data = Json::Read<ActInfoData>(json);
    if (!data) {
        ErrorJSONid(2);
        return;
    }
    actInfoData = *data;
    const ActInfo& act = actInfoData.actividad;
    SelectActividad(act.descripcion_actividad, act.ubicacion_actividad, Horario(act.horario_inicio, act.horario_fin));
}

// The texts are taken by value because the caller passes references into actInfoData, which
// another reply could overwrite during the wait for the next frame.
Routine ActividadManager::SelectActividad(QString descripcion, QString lugar, QString horario)
{
    if (*isActividad) {
        ShowLoading(false);
        co_return;
    }
    actDescripcion = descripcion;
    direccionText = lugar;
    horarioText = horario;
    co_await NextFrame();
    EnableActividad(true);
    ShowLoading(false);
}

void ActividadManager::EnableActividad(bool tog)
{
    // Calls during a slide, or for the state already reached, do nothing, so m_animating must fall
    // at the end of both slides.
    if (m_animating || *isActividad == tog)
        return;
    m_animating = true;
    isActividad = tog;
    if (tog) {
        bannerRatio = 2;
        LoadPic(actInfoData.actividad.url_img_actividad);
        currentActividadRect.EnableCanvas(true);
        currentActividadRect.EnableCanvasProperties(true);
        Tween::Run(
            this, baseOffsetX, 0, 0.5s, Curve::OutSine, [this](double x) { currentActividadRect.SetOffset(x, 1); },
            [this] {
                calendarAlpha = 0;
                m_animating = false;
                // The map waits for the end of the slide, so the web view never has to travel with
                // the panel.
                if (*enableIFrame)
                    SetMap();
            });
        return;
    }
    calendarAlpha = 1;
    // The map fades in 0.4 s, less than the panel's 0.5 s, so it is invisible before EndMap
    // empties its page.
    if (*enableIFrame)
        Tween::Run(this, *iFrameAlpha, 0, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
    Tween::Run(
        this, 0, baseOffsetX, 0.5s, Curve::InOutSine, [this](double x) { currentActividadRect.SetOffset(x, 1); },
        [this] {
            // Raising the serial makes a banner that is still downloading stale, so it can't
            // appear after the detail has closed.
            ++m_picSerial;
            bannerTex = QImage();
            hasBanner = false;
            loadingText = false;
            m_animating = false;
            if (*enableIFrame) {
                currentActividadRect.EnableCanvas(false);
                currentActividadRect.EnableCanvasProperties(false);
                EndMap();
            }
        });
}

void ActividadManager::SetMap()
{
    iFrameMap = mapUrl.get();
    Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
}

void ActividadManager::EndMap()
{
    iFrameAlpha = 0;
    iFrameMap = QString();
}

Routine ActividadManager::LoadPic(QString url)
{
    // Each load remembers its own serial. If the first opening takes 1, closing makes it 2 and the
    // next opening takes 3, the first picture returns with 1 and is ignored, leaving the newer
    // banner and its loading text alone.
    const int serial = ++m_picSerial;
    bannerTex = QImage();
    hasBanner = false;
    // Without an address, or when the picture does not come, the loading text goes all the same.
    if (url.isEmpty()) {
        loadingText = false;
        co_return;
    }
    loadingText = true;
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(1080, 1080));
    if (serial != m_picSerial)
        co_return;
    if (picture.ok()) {
        // The cast keeps the fraction: 1080 by 720 gives 1.5, where whole numbers would give 1.
        bannerRatio = static_cast<double>(picture.image.width()) / picture.image.height();
        bannerTex = picture.image;
        hasBanner = true;
    }
    loadingText = false;
}

void ActividadManager::BackButton()
{
    // Back is ignored during the start; after that it closes an open detail first, and only
    // without one does it leave the section.
    if (*isStarting)
        return;
    if (*isActividad) {
        EnableActividad(false);
        return;
    }
    ExitSection(true, true);
}

void ActividadManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
