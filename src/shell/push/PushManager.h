#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "shell/push/MainPushButtons.h"
#include "shell/push/PushRecords.h"
#include "shell/push/PushSectionListButton.h"

#include <QPointer>

/// The push-alert composer: the audience (everybody, or a work place and/or a management), then the module the
/// alert is about and its text, sent to the web service, which delivers the notification.
class PushManager : public SectionBase, private MainPushButtons::Host, private PushSectionListButton::Host {
    Q_OBJECT
    QML_ELEMENT
    OWNED(MainPushButtons, todos, 0, QStringLiteral("Todos"), this)
    OWNED(MainPushButtons, lugares, 1, QStringLiteral("Lugar de trabajo"), this)
    OWNED(MainPushButtons, gerencias, 2, QStringLiteral("Gerencia"), this)
    /// The module tiles in order (a tile that is not shown is kept for the next list).
    STATE(QList<QObject*>, pushButtonList)
    OWNED(GenericPanel, makePush, GenericPanel::X)
    STATE(bool, nextEnabled, false)
    STATE(bool, sendEnabled, false)
    STATE(bool, isMakePush, false)
    STATE(QString, targetText)
    STATE(QString, targetHtml)
    INPUT(QString, pushText)
    STATE(QString, characterLimitText)
    Q_PROPERTY(int characterLimit READ CharacterLimitValue CONSTANT)

public:
    explicit PushManager(QQuickItem* parent = nullptr);
    ~PushManager() override;

    static QPointer<PushManager> instance;
    static PushManager* GetInstance() { return instance; }

    /// How many characters an alert may have.
    static constexpr int characterLimit = 140;
    int CharacterLimitValue() const { return characterLimit; }

    PushObject::ModulosList dataModulos;
    PushObject::PushValues lugarValue;
    PushObject::PushValues sociedadValue;
    qreal rectHeight = 0;
    int currentID = -1;
    bool hasValues = false;
    QString pushString;
    bool pushStringSet = false;
    int selectedIndex = -1;
    int selectedSection = -1;
    bool isSectionSelected = false;
    QString currentName;

    Routine CallModules();
    void GeneratePushButtonsWS();
    Routine LoadData();
    Routine LoadSociedades();
    Routine LoadLugares();
    void SelectSection(int id) override;
    void InitializePushValues();
    void EnableNextButton(bool tog);
    void SetStateButtons(bool tog, bool canDisable);
    void CategorySelected(int id, int i, const QString& t) override;
    Q_INVOKABLE void EnableMakePush(bool tog);
    /// The audience summary of the second step, as markup.
    QString TargetText() const;
    void ResetBotonList();
    void CanSendPush();
    Q_INVOKABLE void CharacterLimit();
    Q_INVOKABLE void EndEditPush();
    Q_INVOKABLE void SelectMakeSection(int s, const QString& t) override;
    void ResetButtons() override;
    Q_INVOKABLE void SendPush();
    Routine PostNotificaciones();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    MainPushButtons* Button(int id);
    PushSectionListButton* Tile(int index) const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Warn(const QString& text);
};
