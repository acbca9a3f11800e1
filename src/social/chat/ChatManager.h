#pragma once

#include "core/people/ContactObject.h"
#include "core/photo/PhotoItem.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/PanelWarning.h"
#include "social/chat/GrupoObject.h"
#include "social/chat/GrupoPerfilEditor.h"
#include "social/common/ChatObject.h"
#include "social/common/ChatPane.h"
#include "social/common/ChatRows.h"
#include "social/common/DirectChat.h"
#include "social/common/PendingEchoes.h"

#include <QColor>
#include <QList>
#include <QPointer>

/// The chat: the user's direct conversations and groups in two sliding tabs, a people search, and one
/// conversation panel over them with the shared message pane. Groups can be made, and their moderator adds and
/// removes members, sets the picture and deletes the group from its profile.
class ChatManager : public SectionBase, private DirectChat::Host, private GrupoPerfilEditor::Host {
    Q_OBJECT
    QML_ELEMENT

    OWNED(ChatPane, mainChat)
    OWNED(DirectChat, direct, this, &mainChat)
    /// The tabs: 0 chats, 1 groups; where each list stands; a switch under way.
    STATE(int, modeID, 0)
    STATE(bool, isMovingMode, false)
    STATE(double, chatsX, 0)
    STATE(double, gruposX, 1080)
    /// The conversation list, the people search over it and its results.
    OWNED(ChatRows, recentContactList, ContactRoles())
    OWNED(ChatRows, searchContactList, ContactRoles())
    OWNED(GenericPanel, recentPanel)
    OWNED(GenericPanel, searchPanel)
    INPUT(QString, searchText)
    STATE(bool, isContactSearching, false)
    STATE(bool, canClearSearch, false)
    /// The user's groups; none shows the way to make the first.
    OWNED(ChatRows, grupoList, GroupRoles())
    STATE(bool, sinGrupos, false)
    STATE(bool, hasGroupList, false)
    /// The lists fade while a conversation covers them.
    STATE(double, listsAlpha, 1)
    /// The conversation header: the partner's picture area, the archive button and the moderator's button.
    STATE(bool, showPicArea, true)
    STATE(bool, showArchive, true)
    STATE(bool, showAdmin, false)
    STATE(QString, salaTitle)
    STATE(bool, isComiteChat, false)
    STATE(int, currentGrupo, 0)
    STATE(int, currentMod, 0)
    /// The group profile, a screen of its own.
    OWNED(GrupoPerfilEditor, perfil, this)
    /// Making a group: its pop-up, the name typed, the spinner.
    INPUT(PanelWarning*, grupoAddPanel, nullptr)
    INPUT(QString, grupoName)
    STATE(bool, isCreatingGroup, false)
    STATE(double, createAngle, 0)
    /// Deleting a group: its confirmation and spinner.
    INPUT(PanelWarning*, delGrupos, nullptr)
    STATE(bool, isDeletingGroup, false)
    STATE(double, deleteAngle, 0)

public:
    explicit ChatManager(QQuickItem* parent = nullptr);
    ~ChatManager() override;

    static inline QPointer<ChatManager> instance;
    static QList<QByteArray> ContactRoles();
    static QList<QByteArray> GroupRoles();
    /// The member palette; the colour after the last is the first again.
    static const QList<QColor>& MsgColors();
    /// The initials of a group's name: the first letters of its first two capitalised words ("Brigada de
    /// Emergencia" gives "BE"), else its first letter.
    static QString Initials(const QString& name);
    /// The name shown for a former member's message.
    static inline const QString FormerMember = QStringLiteral("Ex integrante");

    int listLimit = 32;
    int mainChatY = 320;

    Q_INVOKABLE void SelectMode(int m);
    Q_INVOKABLE void SendChat();
    void SendChat(const QString& m);
    Q_INVOKABLE void ArchiveChat();
    Q_INVOKABLE void EnableContactSearch(bool tog);
    Q_INVOKABLE void SearchContacts();
    /// The search field was submitted: the search opens and asks.
    Q_INVOKABLE void Buscar();
    Q_INVOKABLE void ReloadChatList();
    Q_INVOKABLE void BackButton() override;
    /// A row of the conversation list or of the people found.
    Q_INVOKABLE void SelectRecent(int row);
    Q_INVOKABLE void SelectFound(int row);
    void CheckIfChatExists(int idUser, const QString& nombre, const QString& picUrl, const QString& token);

    /// Groups.
    Q_INVOKABLE void SelectGrupo(int row);
    void GetGrupoUsers(int id, int idMod, const QString& titulo, const QString& picUrl);
    QString GetGrupoMemberName(int id) const;
    Q_INVOKABLE void OpenAddGroup();
    Q_INVOKABLE void CreateGroup();
    Q_INVOKABLE void OpenDeleteGrupo();
    Q_INVOKABLE void CloseDeleteGrupo();
    Q_INVOKABLE void DeleteGroup();

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    // The direct conversation's host.
    void ShowLoading(bool on) override;
    void Warn(const QString& text) override;
    void DirectShown() override;
    void SeenSending() override;
    void SeenMarked() override;
    void Push(const QString& token, const QString& text) override;
    void PanelOpened() override;
    void PanelClosing() override;
    bool PollInstead() override;

    // The group profile's host.
    void SearchPeople(const QString& text) override;
    int Grupo() const override { return *currentGrupo; }
    int GroupSerial() const override { return m_groupSerial; }
    int UserId() const override { return currentUserID; }
    void MembersRemoved(const QList<int>& ids) override;
    void Saved() override;
    void Covered(bool covered) override;

    void LoadChatList();
    void ChatList(const QString& json);
    void ReloadedList(const QString& json);
    void BuildRecent(const QList<ChatObject::ChatListItem>& items);
    void SearchResults(const QString& json);
    void GroupList(const QString& json);
    void ResetContactSearch();

    Routine OpenGroup(int serial, int group);
    Routine PollGroup(int serial, int group);
    Routine PostGroup(int group, QStringList tokens, QString text, int echo);
    Routine Archive(int chat, int partner);
    Routine Create(QString name);
    Routine Delete(int group);
    Routine Spin(bool creating);

    int currentUserID = 1;
    bool hasStarted = false;
    bool forceBackToChat = false;
    ChatObject::MainChatListData chatListData;
    ContactObject::UsuariosData searchChatListData;
    GrupoObject::GrupoListData comiteListData;
    GrupoObject::ComiteUserData comiteUserData;
    ChatObject::GrupoMensajesData grupoMensajesData;
    QString oldGrupoChat;
    PendingEchoes m_grupoEchoes;
    int gradientIndex = 0;
    /// Counts the groups opened, so that a late reply of another group changes nothing.
    int m_groupSerial = 0;
    QMetaObject::Connection m_profile;
    QMetaObject::Connection m_keyboard;
    QPointer<Tween> m_modeSlide[2];
};
