#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "engine/Settings.h"
#include "people/activities/ActividadCalendar.h"
#include "people/activities/ActividadObject.h"
#include "people/common/PeopleRows.h"

#include <QImage>
#include <QPointer>

/// The activities calendar: a month whose days with company activities carry a mark, the list of a tapped day,
/// and an activity's detail with its banner, schedule, place and a map.
class ActividadManager : public SectionBase, private ActividadCalendar::Host {
    Q_OBJECT
    QML_ELEMENT
    /// The calendar of the scene.
    Q_PROPERTY(ActividadCalendar* calendar READ Calendar WRITE SetCalendar NOTIFY calendarChanged)
    OWNED(PeopleRows, botonList, QStringList{u"id"_qs, u"nombre"_qs})
    STATE(bool, isListLoading, false)
    STATE(double, listLoadingAngle, 0)
    STATE(double, calendarAlpha, 1)
    OWNED(GenericPanel, currentActividadRect)
    STATE(bool, isActividad, false)
    STATE(QString, actTitle)
    STATE(QString, actDescripcion)
    STATE(QString, horarioText)
    STATE(QString, direccionText)
    STATE(QImage, bannerTex)
    STATE(bool, hasBanner, false)
    /// Width over height of the banner: 2 until the picture arrives.
    STATE(double, bannerRatio, 2)
    STATE(bool, loadingText, false)
    INPUT(bool, enableIFrame, true)
    /// The map's page while the web view is there; empty otherwise.
    STATE(QString, iFrameMap)
    STATE(double, iFrameAlpha, 0)

public:
    explicit ActividadManager(QQuickItem* parent = nullptr);
    ~ActividadManager() override;

    static inline QPointer<ActividadManager> instance;
    static inline const QString sceneName = QStringLiteral("Actividades");
    static inline const Setting<QString> mapUrl{"actividades.mapUrl", QStringLiteral("https://duckduckgo.com/"),
                                                QStringLiteral("Start page of the map in an activity's detail")};

    ActividadObject::MesActData mesActData;
    ActividadObject::DayActData dayActData;
    ActividadObject::ActInfoData actInfoData;

    ActividadCalendar* Calendar() const { return m_calendar; }
    void SetCalendar(ActividadCalendar* calendar);

    void GetActs(int month);
    void GetDayActs(int d, int m) override;
    Q_INVOKABLE void ClickBoton(int row);
    Q_INVOKABLE void ForceClearList() override;
    Q_INVOKABLE void EnableActividad(bool tog);
    Q_INVOKABLE void EndMap();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

    /// "Desde las 10:00" without an end, "De 10:00 a 12:00" with one.
    static QString Horario(const QString& inicio, const QString& fin);

Q_SIGNALS:
    void calendarChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;

private:
    void MonthReply(const QString& json);
    void DayReply(const QString& json);
    /// The rows of the day that arrived, in reply order.
    void CreateList();
    /// Opens the map's web view over the detail, fading in.
    void SetMap();
    void InfoReply(const QString& json);
    void GetActInfo(int id, const QString& nombre);
    void ShowLoading(bool on);
    Routine SelectActividad(QString descripcion, QString lugar, QString horario);
    Routine LoadPic(QString url);
    Routine SpinList();
    int ShownYear() const;

    QPointer<ActividadCalendar> m_calendar;
    QList<QMetaObject::Connection> m_loaders;
    bool m_isFirstTime = true;
    bool m_animating = false;
    int m_picSerial = 0;
};
