#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/Pooler.h"
#include "corporate/clubnardel/ClubNardelObject.h"
#include "corporate/common/RowPool.h"
#include "engine/Settings.h"

#include <QImage>
#include <QPointer>
#include <QVariantList>

/// The clubs of Nardel: two lists (without and with co-payment) and a note; a club's information panel with its
/// picture, days, times and places, and the booking form as a page inside the app.
class ClubNardelManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, anexoText)
    OWNED(RowPool, sinCopago, QStringList{u"id"_qs, u"title"_qs, u"isPago"_qs})
    OWNED(RowPool, conCopago, QStringList{u"id"_qs, u"title"_qs, u"isPago"_qs})
    OWNED(GenericPanel, infoPanel)
    OWNED(GenericPanel, formularioPanel)
    STATE(QString, infoTitleText)
    STATE(QString, infoDescripcion)
    STATE(QImage, infoTex)
    STATE(bool, infoPicLoading, false)
    /// The block shown: -1 none, 0 simple, 1 complex.
    STATE(int, currentMode, -1)
    STATE(bool, pagoMode, false)
    /// The simple block's day, time, price and place.
    STATE(QStringList, basicTexts)
    /// The complex block's times in date order; `first` marks the first time of a date, which shows the day.
    OWNED(RowPool, fechaStored, QStringList{u"dia"_qs, u"hora"_qs, u"ubicacion"_qs, u"first"_qs})
    STATE(QString, complexPrice)
    STATE(int, currentID, -1)
    STATE(bool, isInfoPanel, false)
    STATE(bool, isFormOpen, false)
    STATE(bool, isAnimating, false)
    /// The form's page while it is shown; empty when the web view is gone.
    STATE(QString, iFrameUrl)
    STATE(double, iFrameAlpha, 0)

public:
    explicit ClubNardelManager(QQuickItem* parent = nullptr);
    ~ClubNardelManager() override;

    static inline QPointer<ClubNardelManager> instance;
    static ClubNardelManager* GetInstance() { return instance; }
    /// The booking form; a path is taken below the media server.
    static inline const Setting<QString> formUrl{"club.formUrl", QStringLiteral("corporate/club/reserva.html"),
                                                 QStringLiteral("Booking form of the clubs, shown inside the app")};
    static inline const QString path = QStringLiteral("/Testing/NARDEL/ClubNardel/");
    /// Where the files are read from: the packaged folder unless a test points elsewhere.
    QString folder = DataPath() + path;

    ClubNardelObject::ClubListaData listaData;
    ClubNardelObject::ClubInfoDataSimple dataSimple;
    ClubNardelObject::ClubInfoDataComplex dataComplex;

    void LoadData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    /// A club's tap, by list (0 without co-payment, 1 with) and row.
    Q_INVOKABLE void OpenClub(int list, int row);
    void SetInfoPanel(int id, const QString& t, bool p);
    Q_INVOKABLE void EnableInfo(bool tog);
    Q_INVOKABLE void EnableForm(bool tog);
    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetList(const QString& json);
    void SetInfo(const QString& json);
    void ShowBlock(int mode);
    void KillFechaStored();
    Routine UpdateAnexoRect();
    Routine UpdateFitter();
    void LoadPic(const QString& u, int serial);
    void LoadIcon(int list, int row, const QString& u);
    void OpenForm();
    void KillForm();
    void EndAnimation() { isAnimating = false; }

    int m_picSerial = 0;
    QPointer<Tween> m_frameFade;
};
