#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/common/RowPool.h"
#include "corporate/quienessomos/QuienesSomosObject.h"

#include <QList>
#include <QPointer>

/// Who we are: the managements, a management's superintendencies and a superintendency's contact cards, each level
/// sliding in over the one before.
class QuienesSomosManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, gerenciaPanel)
    OWNED(GenericPanel, contactosPanel)
    STATE(double, mainListAlpha, 1)
    /// How deep the user is: 0 managements, 1 superintendencies, 2 contacts.
    STATE(int, currentPanel, 0)
    STATE(bool, isAnimating, false)
    OWNED(RowPool, mainList, QStringList{u"id"_qs, u"gerenciaName"_qs})
    OWNED(RowPool, equipoList, QStringList{u"id"_qs, u"superintendenciaNombre"_qs, u"descripcion"_qs})
    OWNED(RowPool, contactoList,
          QStringList{u"contactoName"_qs, u"cargo"_qs, u"phone"_qs, u"eMail"_qs, u"url"_qs, u"colorSet"_qs,
                      u"isActive"_qs, u"infoHeight"_qs, u"picLoading"_qs})
    STATE(int, gerenciaID, -1)
    STATE(QString, gerenciaText)
    STATE(int, superintendenciaID, -1)
    STATE(QString, titleText)
    STATE(QString, objetivoText)
    /// Bumped when a new team is shown, so that the view scrolls to its top.
    STATE(int, equipoSerial, 0)
    /// A card's expanded height.
    INPUT(double, panelHeight, 300)

public:
    explicit QuienesSomosManager(QQuickItem* parent = nullptr);
    ~QuienesSomosManager() override;

    static inline QPointer<QuienesSomosManager> instance;
    static QuienesSomosManager* GetInstance() { return instance; }
    /// The number of card colour sets; a leader mark outside them takes the first.
    static constexpr int ColorSets = 2;

    QuienesSomosObject::ListaData listaData;
    QuienesSomosObject::GerenciaData gerenciaData;
    QuienesSomosObject::EquipoData equipoData;

    void LoadDataAtStart();
    Q_INVOKABLE void OpenGerencia(int row);
    Q_INVOKABLE void OpenSuperintendencia(int row);
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    Q_INVOKABLE void EnablePanel(bool tog);
    /// A card's own expand toggle.
    Q_INVOKABLE void EnableCard(int row);
    Q_INVOKABLE void OpenPhone(int row);
    Q_INVOKABLE void OpeneMail(int row);
    void KillEquipos();
    void KillContactos();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetGerencias(const QString& json);
    void SetEquipos(const QString& json);
    void SetContactos(const QString& json);
    Routine ShowContactos();
    Routine ResizeCard(int row, bool open, int serial);
    void LoadPhoto(int row, const QString& url, int serial);
    GenericPanel& Panel(int level) { return level <= 0 ? gerenciaPanel : contactosPanel; }

    /// The management whose superintendency's contacts are loaded.
    int m_contactosGerencia = -1;
    int m_equipoSerial = 0;
    QList<bool> m_cardAnimating;
};
