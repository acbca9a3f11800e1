/*
 * Edits a chat group's profile: its member rows, a people search for adding members, and its
 * picture. Additions, removals and a new picture are held as pending and counted, and reach the
 * server only when Save runs. The host supplies the open group, its serial, the user's id and the
 * people search, whose reply comes back through SearchResults. Open clears what was pending before
 * the members of another group are shown. The panels slide and fade through tweens, and Save
 * closes the profile once its requests are confirmed.
 */
#include "social/chat/GrupoPerfilEditor.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/people/ContactObject.h"
#include "core/photo/PhotoManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Tween.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcChat)

using namespace std::chrono_literals;

namespace {

const QString SaveProblem = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");

QString Query(qint64 value)
{
    return PhpManager::QueryValue(value);
}

// Gives the ids as texts so they can be joined into one request value: 4 and 9 become "4,9" in
// Save.
QStringList Ids(const QList<int>& ids)
{
    QStringList texts;
    for (const int id : ids)
        texts << QString::number(id);
    return texts;
}

/// A group reply that counts as done: no transport error, a text, and "true" in it.
bool Confirmed(const Reply& reply)
{
    return reply.ok() && !reply.body.isEmpty() && reply.text().contains(u"true"_qs);
}

} // namespace

GrupoPerfilEditor::GrupoPerfilEditor(Host* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    // A newly set picture replaces the one shown by address, so the address is dropped and the
    // picture enters the pending count.
    connect(&grupoPic, &PhotoItem::OnSetTexture, this, [this] {
        grupoPicUrl = QString();
        CountPending();
    });
}

GrupoPerfilEditor::~GrupoPerfilEditor() = default;

QList<QByteArray> GrupoPerfilEditor::MemberRoles()
{
    return {"id", "fullName", "isAdmin", "canDelete", "pending"};
}

QList<QByteArray> GrupoPerfilEditor::FoundRoles()
{
    return {"id", "nombre", "cargo", "urlImage"};
}

// Must run before the profile is first opened or closed: the offset kept here is where the profile
// panel slides back to, and its negative is where the photo panel is parked.
void GrupoPerfilEditor::Init(double offsetX)
{
    m_offsetX = offsetX;
    comitePerfilPanel.Init(offsetX);
    comitePerfilPanel.EnableCanvasProperties(false);
    comiteSearchAlpha = 0;
    photoPanel.alpha = 0;
    photoPanel.EnableCanvasProperties(false);
    photoPanel.SetOffset(-offsetX, 1);
}

void GrupoPerfilEditor::Open(const QString& initials, const QString& picUrl)
{
    comiteUserList.Killusuario();
    grupoPic.SetData(QImage(), false);
    // Set after the picture is emptied, because the handler connected in the constructor clears
    // this address whenever the picture reports a texture.
    grupoPicUrl = picUrl;
    // What was pending belongs to the group whose profile was open: it is never applied to another.
    ClearPending();
    grupoInitials = initials;
}

void GrupoPerfilEditor::ClearMembers()
{
    m_members.clear();
}

// The moderator gets a row but stays out of m_members, the ids that DeleteComiteMember may queue
// for removal.
void GrupoPerfilEditor::AddMember(int id, const QString& name, bool admin)
{
    AddMemberRow(id, name, admin);
    if (!admin)
        m_members << id;
}

// Closes one layer per call, the topmost first: photo chooser, then people search, then the
// profile. False means none was open, so the caller can handle the step back itself.
bool GrupoPerfilEditor::Back()
{
    if (*isPhotoEdit) {
        EnablePhotoEdit(false);
        return true;
    }
    if (*isContactComiteSearching) {
        EnableComiteContactSearch(false);
        return true;
    }
    if (*isComitePerfil) {
        EnableComitePerfil(false);
        return true;
    }
    return false;
}

void GrupoPerfilEditor::AddMemberRow(int id, const QString& name, bool admin, bool pending)
{
    comiteUserList.Append(
        {{"id", id}, {"fullName", name}, {"isAdmin", admin}, {"canDelete", !admin}, {"pending", pending}});
}

// The flag changes at once while the panel is still moving, so a call in the other direction is
// accepted mid-slide and starts from the current position. The running slide is stopped first, or
// two tweens would drive the same panel.
void GrupoPerfilEditor::EnableComitePerfil(bool tog)
{
    if (tog == *isComitePerfil)
        return;
    isComitePerfil = tog;
    if (m_perfilSlide)
        m_perfilSlide->Stop();
    if (tog) {
        comitePerfilPanel.alpha = 1;
        comitePerfilPanel.EnableCanvasProperties(true);
        // The host is told it is covered only when the panel has fully arrived; on closing it is
        // told before the panel starts to leave, so what lies beneath can be back in view during
        // the slide.
        m_perfilSlide = Tween::Run(
            this, comitePerfilPanel.Position(), 0, 0.5s, Curve::OutSine,
            [this](double x) { comitePerfilPanel.SetPosition(x); }, [this] { m_host->Covered(true); });
        return;
    }
    m_host->Covered(false);
    m_perfilSlide = Tween::Run(
        this, comitePerfilPanel.Position(), m_offsetX, 0.5s, Curve::InSine,
        [this](double x) { comitePerfilPanel.SetPosition(x); },
        [this] {
            comitePerfilPanel.alpha = 0;
            comitePerfilPanel.EnableCanvasProperties(false);
        });
}

void GrupoPerfilEditor::EnableComiteContactSearch(bool tog)
{
    if (tog == *isContactComiteSearching)
        return;
    comitePerfilSearchList.Killusuario();
    isContactComiteSearching = tog;
    if (m_searchFade)
        m_searchFade->Stop();
    m_searchFade = Tween::Run(this, *comiteSearchAlpha, tog ? 1 : 0, 0.5s, Curve::OutSine,
                              [this](double a) { comiteSearchAlpha = a; });
    if (!tog)
        comiteSearchText = QString();
}

void GrupoPerfilEditor::SearchComiteContacts()
{
    if (!*isContactComiteSearching) {
        qCDebug(lcChat) << "Cant search this moment";
        return;
    }
    // Fewer than two characters closes the search instead of asking, which also empties the field
    // and the results.
    if (comiteSearchText->size() < 2) {
        EnableComiteContactSearch(false);
        return;
    }
    comitePerfilSearchList.Killusuario();
    m_host->SearchPeople(*comiteSearchText);
}

// Returns false only when the text cannot be read, and the earlier results then stay. A readable
// reply without people empties the list and still returns true. The user is left out of the
// results.
bool GrupoPerfilEditor::SearchResults(const QString& json)
{
    const auto found = Json::Read<ContactObject::UsuariosData>(json);
    if (!found)
        return false;
    comitePerfilSearchList.Killusuario();
    for (const ContactObject::UsuarioData& person : std::as_const(found->usuario)) {
        if (person.id == m_host->UserId())
            continue;
        comitePerfilSearchList.Append({{"id", person.id},
                                       {"nombre", ContactObject::FullName(person)},
                                       {"cargo", person.cargo},
                                       {"urlImage", person.url_img}});
    }
    return true;
}

void GrupoPerfilEditor::AddComiteMember(int row)
{
    const QVariantMap person = comitePerfilSearchList.At(row);
    if (person.isEmpty())
        return;
    // The id and name are taken before the search closes, since closing it empties the list this
    // row came from.
    const int id = person.value("id").toInt();
    const QString name = person.value("nombre").toString();
    AddMemberRow(id, name, false, true);
    EnableComiteContactSearch(false);
    qCDebug(lcChat).noquote() << u"Adding user "_qs + name;
    comitePerfilAddUsers.append(id);
    comitePerfilDeleteUsers.removeAll(id);
    CountPending();
}

// Removing member 7 queues a removal and the count rises by one; removing person 9, added but not
// yet saved, only takes back the addition and the count falls by one. The moderator's row is
// refused through canDelete.
void GrupoPerfilEditor::DeleteComiteMember(int row)
{
    const QVariantMap member = comiteUserList.At(row);
    if (member.isEmpty() || !member.value("canDelete").toBool())
        return;
    const int id = member.value("id").toInt();
    comitePerfilAddUsers.removeAll(id);
    // Someone who was only going to be added leaves nothing pending; a member is to be removed.
    if (m_members.contains(id))
        comitePerfilDeleteUsers.append(id);
    comiteUserList.Remove(row);
    CountPending();
}

void GrupoPerfilEditor::ClearPending()
{
    comitePerfilAddUsers.clear();
    comitePerfilDeleteUsers.clear();
    CountPending();
}

// Must be called after a change to either list or to the picture. Two people to add, one to remove
// and a new picture give 4.
void GrupoPerfilEditor::CountPending()
{
    const bool picture = *grupoPic.canUpload && !grupoPic.tex->isNull();
    pendingCount = static_cast<int>(comitePerfilAddUsers.size() + comitePerfilDeleteUsers.size()) + (picture ? 1 : 0);
}

void GrupoPerfilEditor::SaveComite()
{
    if (*isSaving)
        return;
    Save(m_host->GroupSerial(), m_host->Grupo());
}

// Sends additions and picture first, then removals, each only if there are some. The serial and
// group are fixed at the call, so a reply that arrives after another group was opened is
// recognised and dropped. Each way out resets isSaving, without which SaveComite would refuse
// further saves.
Routine GrupoPerfilEditor::Save(int serial, int group)
{
    isSaving = true;
    const bool picture = *grupoPic.canUpload && !grupoPic.tex->isNull();
    if (!comitePerfilAddUsers.isEmpty() || picture) {
        Form form;
        form.add(u"id_chat"_qs, group);
        // Empty when only the picture changed.
        form.add(u"usuarios"_qs, Ids(comitePerfilAddUsers).join(u','));
        if (picture)
            form.add(u"img"_qs, DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(*grupoPic.tex, 100)));
        const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(11), form.encoded());
        Log::Reply(lcChat, u"Edit: ", reply.text());
        // Another group was opened meanwhile: what is pending now is that group's.
        if (serial != m_host->GroupSerial()) {
            isSaving = false;
            co_return;
        }
        if (!Confirmed(reply)) {
            m_host->Warn(SaveProblem);
            isSaving = false;
            co_return;
        }
        // Those added are members now: a row of theirs taken out later is a removal to send.
        for (const int id : std::as_const(comitePerfilAddUsers))
            if (!m_members.contains(id))
                m_members << id;
        for (int row = 0; row < comiteUserList.Count(); ++row)
            comiteUserList.Set(row, u"pending"_qs, false);
        // Cleared before the removals are sent: if those fail, the next save does not send these
        // additions again.
        comitePerfilAddUsers.clear();
        CountPending();
    }
    if (!comitePerfilDeleteUsers.isEmpty()) {
        // A copy, so that the ids handled after the reply are the ones that were sent, even if the
        // list changes during the wait.
        const QList<int> removed = comitePerfilDeleteUsers;
        const QString url = PhpManager::GetChatWebService(12) + u"?id_chat="_qs + Query(group) + u"&id_usuario="_qs
            + PhpManager::QueryValue(Ids(removed).join(u','));
        const Reply reply = co_await Http::Get(url);
        Log::Reply(lcChat, u"Remove: ", reply.text());
        if (serial != m_host->GroupSerial()) {
            isSaving = false;
            co_return;
        }
        if (!Confirmed(reply)) {
            m_host->Warn(SaveProblem);
            isSaving = false;
            co_return;
        }
        // Those removed get no more of the user's pushes.
        m_host->MembersRemoved(removed);
        for (const int id : removed)
            m_members.removeAll(id);
        comitePerfilDeleteUsers.clear();
        CountPending();
    }
    isSaving = false;
    // Also reached when nothing was pending: no request is sent, and the profile simply closes.
    m_host->Saved();
    EnableComitePerfil(false);
}

void GrupoPerfilEditor::EnablePhotoEdit(bool tog)
{
    if (*isPhotoEditAnimating || tog == *isPhotoEdit)
        return;
    PhotoChooser(tog);
}

// The fade runs alongside the awaited move, both for a quarter of a second. While the animating
// flag is set, EnablePhotoEdit ignores further calls.
Routine GrupoPerfilEditor::PhotoChooser(bool tog)
{
    isPhotoEditAnimating = true;
    isPhotoEdit = tog;
    const Tween::Apply fade = [this](double a) { photoPanel.alpha = a; };
    const Tween::Apply move = [this](double y) { photoContainerY = y; };
    if (tog) {
        photoContainerY = -482.4;
        // The panel is brought into place and enabled before it fades in; on closing, it is moved
        // away and disabled only after the move has ended, so the animation stays visible.
        photoPanel.SetOffset(0, 1);
        photoPanel.EnableCanvasProperties(true);
        Tween::Run(this, *photoPanel.alpha, 1, 0.25s, Curve::OutSine, fade);
        co_await Tween::Move(this, -482.4, 128, 0.25s, Curve::OutSine, move);
    } else {
        Tween::Run(this, *photoPanel.alpha, 0, 0.25s, Curve::OutSine, fade);
        co_await Tween::Move(this, *photoContainerY, -482.4, 0.25s, Curve::OutSine, move);
        photoPanel.SetOffset(-m_offsetX, 1);
        photoPanel.EnableCanvasProperties(false);
    }
    isPhotoEditAnimating = false;
}

// Mode 0 takes the picture with the camera, other values from the gallery. The manager receives
// the group's own picture object, so a texture set there reaches the handler that updates the
// pending count. The chooser closes even when there is no manager.
void GrupoPerfilEditor::SetPhotoMode(int m)
{
    qCDebug(lcChat).noquote() << u"SetPhotoMode: "_qs + QString::number(m);
    if (PhotoManager::instance) {
        if (m == 0)
            PhotoManager::instance->TakePhotoCam(&grupoPic);
        else
            PhotoManager::instance->TakePhotoGallery(&grupoPic);
    }
    EnablePhotoEdit(false);
}
