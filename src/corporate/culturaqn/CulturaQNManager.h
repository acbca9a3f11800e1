#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/MensajeForm.h"
#include "corporate/common/RowPool.h"
#include "corporate/culturaqn/CulturaQNObject.h"

#include <QList>
#include <QPointer>

/// Talvora's culture: the culture text, a panel of value cards that open and close on their own, a mail to the
/// culture team and the form that sends it a message.
class CulturaQNManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, mainAlpha, 1)
    STATE(QString, mainCulturaText)
    OWNED(GenericPanel, valoresRect)
    STATE(bool, isValores, false)
    STATE(bool, isValoresAnimating, false)
    OWNED(RowPool, valoresButtons,
          QStringList{u"id"_qs, u"title"_qs, u"contentText"_qs, u"botonColor"_qs, u"contentColor"_qs, u"textColor"_qs,
                      u"isActive"_qs, u"infoHeight"_qs})
    STATE(int, currentValor, -1)
    OWNED(MensajeForm, form)
    /// A card's open height.
    INPUT(double, infoHeight, 500)

public:
    explicit CulturaQNManager(QQuickItem* parent = nullptr);
    ~CulturaQNManager() override;

    static inline QPointer<CulturaQNManager> instance;
    static CulturaQNManager* GetManager() { return instance; }

    CulturaQNObject::CulturaQNData mainData;
    CulturaQNObject::CulturaQNMail mailData;

    void LoadMail();
    void LoadTestData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    Q_INVOKABLE void SetValor(int id);
    Q_INVOKABLE void EnableValor(bool tog);
    Q_INVOKABLE void EnableMSGPanel(bool tog);
    Q_INVOKABLE void SendMail();
    /// The mail link: the address as it stands and the subject percent-encoded.
    static QString MailLink(const QString& email, const QString& asunto);
    void KillValores();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetPage(const QString& json);
    Routine ScaleInfo(int row, bool tog, double timer);
};
