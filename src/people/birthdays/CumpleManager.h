#pragma once

#include "core/sections/SectionBase.h"
#include "people/birthdays/CumpleCalendar.h"
#include "people/birthdays/CumpleObject.h"
#include "social/common/ChatPane.h"
#include "social/common/ChatRows.h"
#include "social/common/DirectChat.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

/// Birthdays: a month calendar with the days on which colleagues have their birthday, the people of a tapped
/// day, and a greeting chat with one of them that celebrates the first message sent.
class CumpleManager : public SectionBase, private DirectChat::Host, private CumpleCalendar::Host {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumpleCalendar* calendar READ Calendar WRITE SetCalendar NOTIFY calendarChanged)

    OWNED(ChatPane, mainChat)
    OWNED(DirectChat, direct, this, &mainChat)
    /// The people of the selected day.
    OWNED(ChatRows, botonList, Roles())
    STATE(bool, hasDay, false)
    STATE(bool, isDayLoading, false)
    STATE(QString, dayTitle)

public:
    explicit CumpleManager(QQuickItem* parent = nullptr);
    ~CumpleManager() override;

    static inline QPointer<CumpleManager> instance;
    static QList<QByteArray> Roles();
    const QString sceneName = QStringLiteral("Cumpleanyos");
    /// Rows show the people's photos.
    bool hasPic = true;

    CumpleCalendar* Calendar() const { return m_calendar; }
    void SetCalendar(CumpleCalendar* calendar);

    void GetCumples(int mes);
    void GetDay(int day, int month) override;
    /// Empties the day's list.
    void ClearList() override;
    Q_INVOKABLE void ClickBoton(int row);
    Q_INVOKABLE void SendChat();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

Q_SIGNALS:
    void calendarChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowLoading(bool on) override;
    void Warn(const QString& text) override;
    void SeenMarked() override;
    void Push(const QString& token, const QString& text) override;
    void MonthReply(const QString& json);
    void DayReply(const QString& json);

    QPointer<CumpleCalendar> m_calendar;
    int currentUserID = 1;
    bool isFirstTime = true;
    CumpleObject::MesCumpleData mesCumpleData;
    CumpleObject::DayCumpleData dayCumpleData;
    QList<QMetaObject::Connection> m_bindings;
};
