#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/MensajeForm.h"
#include "engine/Settings.h"
#include "people/common/PeopleRows.h"
#include "people/safety/SeguridadObject.h"

#include <QImage>
#include <QPointer>
#include <QVariantList>

/// The safety section: a start screen of four areas, each a panel that slides in from the right and is loaded
/// the first time: incidents with their detail, campaigns (a page inside the app or a document outside it), the
/// joint committee with its message form, and the observers.
class SeguridadManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, mainListAlpha, 1)
    OWNED(GenericPanel, incidentesPanel)
    OWNED(GenericPanel, campaniasPanel)
    OWNED(GenericPanel, detallePanel)
    OWNED(GenericPanel, campaniaPagePanel)
    OWNED(GenericPanel, comitePanel)
    OWNED(GenericPanel, observadoresPanel)
    /// The message to the committee.
    OWNED(MensajeForm, form)
    STATE(int, currentList, -1)
    STATE(int, currentContent, -1)
    STATE(bool, isList, false)
    STATE(bool, isContent, false)

    OWNED(PeopleRows, incidentesList, QStringList{u"id"_qs, u"titulo"_qs})
    STATE(QString, nombre)
    STATE(QString, fecha)
    STATE(QString, hora)
    STATE(QString, posicion)
    STATE(QString, edificio)
    STATE(QString, numero)
    STATE(QString, nivel)
    STATE(QString, area)
    STATE(QString, descripcion)
    STATE(QString, resumen)
    STATE(QImage, incidentePic)
    /// Height over width of the incident's picture; 0 while there is none (the placeholder shows).
    STATE(double, incidentePicRatio, 0)
    /// The text rows of the detail: `texto` and `bullet` (shown when its list has more than one entry).
    STATE(QVariantList, acciones)
    STATE(QVariantList, posteriorCausas)
    STATE(QVariantList, posteriorAcciones)
    STATE(QVariantList, aprendizaje)

    OWNED(PeopleRows, campaniasList, QStringList{u"id"_qs, u"titulo"_qs, u"url"_qs, u"modo"_qs})
    /// The title of the campaign on the page panel.
    STATE(QString, campaniaTitulo)
    STATE(QString, currentURL)
    STATE(QString, campaniaMode)
    /// The campaign page inside the app; empty while there is no web view.
    STATE(QString, iFramePdf)
    STATE(double, iFrameAlpha, 0)

    STATE(QString, comiteInfo)
    STATE(QString, contacto)
    /// The four groups in order: `titulo` and `filas` (`nombre`, `color` 0 or 1).
    STATE(QVariantList, grupos)
    INPUT(QString, comiteMail, u"comite.paritario@talvora.cl"_qs)

    STATE(QString, observacionInfo)
    STATE(QStringList, observaciones)

public:
    explicit SeguridadManager(QQuickItem* parent = nullptr);
    ~SeguridadManager() override;

    static inline QPointer<SeguridadManager> instance;
    static inline const QString sceneName = QStringLiteral("Seguridad");
    /// The help line that the committee's phone button dials.
    static inline const Setting<QString> helpPhone{"seguridad.helpPhone", QStringLiteral("+56552351000"),
                                                   QStringLiteral("Safety help line dialled from the committee")};

    SeguridadObject::MainIncidentesListData incidentesListData;
    SeguridadObject::MainIncidenteData incidenteData;
    SeguridadObject::MainCampaniasData campaniasData;
    SeguridadObject::MainRepresentantesData representantesData;
    SeguridadObject::MainObservadoresData observadoresData;
    int incidenteID = -1;
    int lastIncidenteID = -1;

    /// An area button of the start screen: 0 incidents, 1 campaigns (lists), 2 committee, 3 observers.
    Q_INVOKABLE void SelectSection(int id, bool isListArea);
    Q_INVOKABLE void LoadContent(int area, bool isListArea);
    Q_INVOKABLE void OpenIncidenteDetalle(int row);
    Q_INVOKABLE void OpenCampania(int row);
    /// The campaign that the page panel opens once it has slid in.
    void SetCampaniasValue(const QString& url, const QString& mode);
    void EnableList(int index, bool show);
    void EnableContent(int index, bool show);

    Q_INVOKABLE void SendMail();
    Q_INVOKABLE void OpenComiteMail();
    Q_INVOKABLE void OpenPhone();
    static QString MyEscapeURL(const QString& text);

    Q_INVOKABLE void BackButton() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    GenericPanel& ListPanel(int index);
    GenericPanel& ContentPanel(int index);
    void ShowLoading(bool on);
    void Warn(const QString& text);
    void SetIncidentes(const QString& json);
    void SetIncidente(const QString& json);
    void SetCampanias(const QString& json);
    void SetRepresentantes(const QString& json);
    void SetObservadores(const QString& json);
    void OpenCampanya();
    void KillPdf();
    /// Empties the detail's four text lists.
    void KillIncidenteData();
    /// The rest of a detail that arrived: its picture first, then the text rows, then the panel slides in.
    Routine SetIncidenteData(QString picture);
    Routine CampaignPage(QString url, QString mode);
    Routine AfterFrame(int area);
    Routine AfterLayout(int content);

    bool m_animatingList = false;
    bool m_animatingContent = false;
};
