#pragma once

#include "core/photo/PhotoItem.h"
#include "core/ui/GenericPanel.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "social/common/ChatRows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Tween;

/// The group profile, a screen over the conversation: the members (the user first), the moderator's additions
/// and removals until they are saved, the member search, and the group's picture with its photo-source chooser.
class GrupoPerfilEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chat")
    OWNED(GenericPanel, comitePerfilPanel)
    STATE(bool, isComitePerfil, false)
    OWNED(ChatRows, comiteUserList, MemberRoles())
    OWNED(PhotoItem, grupoPic)
    STATE(QString, grupoPicUrl)
    /// What the group's picture shows while it has none: the initials of its name.
    STATE(QString, grupoInitials)
    STATE(int, pendingCount, 0)
    STATE(bool, isSaving, false)
    /// The member search of the profile.
    OWNED(ChatRows, comitePerfilSearchList, FoundRoles())
    INPUT(QString, comiteSearchText)
    STATE(bool, isContactComiteSearching, false)
    STATE(double, comiteSearchAlpha, 0)
    /// The photo source chooser.
    OWNED(GenericPanel, photoPanel)
    STATE(double, photoContainerY, -482.4)
    STATE(bool, isPhotoEdit, false)
    STATE(bool, isPhotoEditAnimating, false)

public:
    /// What the chat does for the profile of its open group.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void Warn(const QString& text) = 0;
        /// Asks for the people named like `text`; the reply comes to `SearchResults`.
        virtual void SearchPeople(const QString& text) = 0;
        /// The open group, and the count of groups opened: what a save of an older one brings is dropped.
        virtual int Grupo() const = 0;
        virtual int GroupSerial() const = 0;
        virtual int UserId() const = 0;
        /// Members were taken out of the group: they get no more of the user's pushes.
        virtual void MembersRemoved(const QList<int>& ids) = 0;
        /// The changes were saved: the group list is loaded again.
        virtual void Saved() = 0;
        /// The profile covers the conversation, or is leaving it.
        virtual void Covered(bool covered) = 0;
    };

    GrupoPerfilEditor(Host* host, QObject* parent);
    ~GrupoPerfilEditor() override;

    static QList<QByteArray> MemberRoles();
    static QList<QByteArray> FoundRoles();

    /// Parks the panels off-screen, at the section's width.
    void Init(double offsetX);
    /// A group is opened: the initials of its name and its picture, no rows and nothing pending.
    void Open(const QString& initials, const QString& picUrl);
    /// The group's members came: they replace those of the group before, a row each; the moderator
    /// (`admin`) can be taken out by no one.
    void ClearMembers();
    void AddMember(int id, const QString& name, bool admin);
    /// The back key: the photo chooser, then the search, then the profile close; false when none was open.
    bool Back();
    /// The people found, but for the user; false for a reply that could not be read.
    bool SearchResults(const QString& json);

    Q_INVOKABLE void EnableComitePerfil(bool tog);
    Q_INVOKABLE void EnableComiteContactSearch(bool tog);
    Q_INVOKABLE void SearchComiteContacts();
    Q_INVOKABLE void AddComiteMember(int row);
    Q_INVOKABLE void DeleteComiteMember(int row);
    Q_INVOKABLE void SaveComite();
    Q_INVOKABLE void EnablePhotoEdit(bool tog);
    Q_INVOKABLE void SetPhotoMode(int m);

    /// What is pending for the group whose profile is open.
    const QList<int>& PendingAdditions() const { return comitePerfilAddUsers; }
    const QList<int>& PendingRemovals() const { return comitePerfilDeleteUsers; }

private:
    void ClearPending();
    void CountPending();
    /// A row of the profile; `pending` for someone chosen to join whom no save has added yet.
    void AddMemberRow(int id, const QString& name, bool admin, bool pending = false);
    Routine Save(int serial, int group);
    Routine PhotoChooser(bool tog);

    Host* m_host;
    double m_offsetX = 1080;
    QList<int> comitePerfilAddUsers;
    QList<int> comitePerfilDeleteUsers;
    /// The members of the open group as loaded, before pending changes.
    QList<int> m_members;
    QPointer<Tween> m_perfilSlide;
    QPointer<Tween> m_searchFade;
};
