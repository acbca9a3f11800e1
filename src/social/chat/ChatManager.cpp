/*
 * Runs the chat section: recent conversations, groups and people search, with one conversation
 * pane that shows either a direct chat or a group. Lists and searches go through LoadJSON and come
 * back in SetJSON, where the mode number picks the handler; the other group requests are routines
 * that continue after each reply. m_groupSerial lets a late group reply see that another
 * conversation was opened, and isComiteChat decides where sending and polling go. At start the
 * profile check leads to the recent list, then to the groups, whose first arrival moves the
 * section in.
 */
#include "social/chat/ChatManager.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/people/ContactSearch.h"
#include "core/photo/PhotoManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcChat, "chat")

namespace {

constexpr int ChatModule = 9;
// Vertical offset, used negated, of whichever of the search and recent panels is out of view.
constexpr double SearchTop = 221;

QString Query(qint64 value)
{
    return PhpManager::QueryValue(value);
}

/// A create or delete reply that failed: a transport error, no text, or "false" in it.
bool Refused(const Reply& reply)
{
    return !reply.ok() || reply.body.isEmpty() || reply.text().contains(u"false"_qs);
}

} // namespace

ChatManager::ChatManager(QQuickItem* parent)
    : SectionBase(parent)
{
    direct.listLimit = listLimit;
    direct.baseOffsetX = baseOffsetX;
    // The pane asks for a sender's name through this callback, so the answer comes from
    // comiteUserData as it stands at that moment.
    mainChat.messages.memberName = [this](int id) { return GetGrupoMemberName(id); };
}

ChatManager::~ChatManager() = default;

QList<QByteArray> ChatManager::ContactRoles()
{
    // BuildRecent and SearchResults fill their rows under these names, and SelectRecent and
    // SelectFound read them back, so a role renamed here has to be renamed there too.
    return {"idUser", "shortName", "fullName", "cargo", "urlImage", "token", "visto", "searchMode"};
}

QList<QByteArray> ChatManager::GroupRoles()
{
    return {"id", "idMod", "titulo", "urlPic"};
}

const QList<QColor>& ChatManager::MsgColors()
{
    // Light tones of the app's palette, under which the text stays dark and legible.
    static const QList<QColor> palette{QColor(0xFC, 0xEB, 0xDD), QColor(0xDD, 0xF2, 0xE3), QColor(0xFF, 0xEF, 0xC2),
                                       QColor(0xE1, 0xEC, 0xFB), QColor(0xDC, 0xF0, 0xF2), QColor(0xF2, 0xAC, 0x74),
                                       QColor(0x9F, 0xCF, 0xD2), QColor(0xFD, 0xE5, 0xE2)};
    return palette;
}

void ChatManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ChatManager::OnStarted()
{
    SectionBase::OnStarted();
    modeID = 0;
    canClearSearch = false;
    chatsX = 0;
    // The groups page waits one baseOffsetX to the side, which is where SelectMode slides it from.
    gruposX = baseOffsetX;
    searchPanel.alpha = 0;
    searchPanel.EnableCanvasProperties(false);
    searchPanel.SetOffset(QPointF(baseOffsetX, -SearchTop));
    recentPanel.alpha = 1;
    recentPanel.SetOffset(QPointF(0, 0));
    perfil.Init(baseOffsetX);
    direct.panelChat.Init(baseOffsetX);
    CheckIfProfilesExists();
}

void ChatManager::OnActivated()
{
    SectionBase::OnActivated();
    m_profile = connect(this, &SectionBase::OnCheckProfileExistence, this, [this] {
        // The list requests carry the user's id, so it is stored and handed to the direct chat and
        // the pane before the first load.
        currentUserID = ProfileManager::GetID();
        direct.SetUser(currentUserID);
        mainChat.InitChat(currentUserID);
        forceBackToChat = false;
        LoadChatList();
    });
    m_keyboard = connect(&mainChat, &ChatPane::OnDoneWithKeyboard, this, [this] { SendChat(); });
}

void ChatManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    // Both connections last for one activation. If they stayed, the next OnActivated would add a
    // second pair, and one "done" on the keyboard would send the message twice.
    disconnect(m_profile);
    disconnect(m_keyboard);
}

// ---- Lists ----

void ChatManager::LoadChatList()
{
    LoadJSON(PhpManager::GetChatWebService(0) + u"?id_usuario="_qs + Query(currentUserID), 0);
}

void ChatManager::ReloadChatList()
{
    // The same request as LoadChatList, but mode 1 leads to ReloadedList, which hands the entries
    // to AddChats instead of replacing the data and does not go on to the groups.
    LoadJSON(PhpManager::GetChatWebService(0) + u"?id_usuario="_qs + Query(currentUserID), 1);
}

void ChatManager::SetJSON(const QString& json, int mode)
{
    // A reply may arrive while the section is closing; it is dropped here.
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        ChatList(json);
        break;
    case 1:
        ReloadedList(json);
        break;
    case 2:
        GroupList(json);
        break;
    case 8:
        // A search reply that cannot be read ends in the same warning as a request that failed.
        if (!perfil.SearchResults(json))
            ErrorJSONid(8);
        break;
    case 9:
        SearchResults(json);
        break;
    default:
        qCDebug(lcChat) << "Wrong Mode Error";
    }
}

void ChatManager::ErrorJSONid(int mode)
{
    SectionBase::ErrorJSONid(mode);
    if (!*hasInit)
        return;
    if (mode == 0 && forceBackToChat) {
        // The back key leaves the conversation even when the list cannot be reloaded.
        forceBackToChat = false;
        direct.EnablePanelChat(false);
    }
    if (mode == 8 || mode == 9)
        Warn(DirectChat::ProblemText);
}

void ChatManager::BuildRecent(const QList<ChatObject::ChatListItem>& items)
{
    for (const ChatObject::ChatListItem& item : items) {
        const ChatObject::ListUser& user = item.destinatario;
        // `visto` is true when `novisto` is above 0 (3 gives true, 0 gives false); SelectRecent
        // sets it back to false when the row is opened.
        recentContactList.Append({{"idUser", user.id_usuario},
                                  {"shortName", ChatObject::ShortName(user)},
                                  {"fullName", ChatObject::FullName(user)},
                                  {"cargo", user.nombre_cargo},
                                  {"urlImage", user.img_perfil_usuario},
                                  {"token", user.token},
                                  {"visto", item.novisto > 0},
                                  {"searchMode", false}});
    }
}

void ChatManager::ChatList(const QString& json)
{
    recentContactList.Killusuario();
    // No chats at all come as a bare "[]", not as the object that MainChatListData reads, so that
    // answer is handled apart and is no error.
    if (json != u"[]"_qs) {
        const auto list = Json::Read<ChatObject::MainChatListData>(json);
        if (!list) {
            ErrorJSONid(0);
            return;
        }
        chatListData = *list;
        BuildRecent(chatListData.chats);
    } else {
        chatListData = {};
    }
    LoadJSON(PhpManager::GetChatWebService(6) + u"?id_usuario="_qs + Query(currentUserID), 2);
    // When BackButton asked for this load, the conversation closes only now, with the rows already
    // rebuilt. ErrorJSONid closes it when the load fails.
    if (forceBackToChat) {
        forceBackToChat = false;
        direct.EnablePanelChat(false);
    }
}

void ChatManager::ReloadedList(const QString& json)
{
    recentContactList.Killusuario();
    if (json == u"[]"_qs)
        return;
    const auto list = Json::Read<ChatObject::TempChatListData>(json);
    if (!list)
        return;
    chatListData.AddChats(list->usuario);
    if (!list->usuario.isEmpty())
        BuildRecent(chatListData.chats);
}

void ChatManager::SelectMode(int m)
{
    // A change of page is ignored while another one is sliding, and 0 (chats) and 1 (groups) are
    // the only pages.
    if (*isMovingMode || m == *modeID || (m != 0 && m != 1))
        return;
    modeID = m;
    isMovingMode = true;
    for (auto& tween : m_modeSlide)
        if (tween)
            tween->Stop();
    // If baseOffsetX is 1080, mode 1 moves the chats to -1080 and the groups to 0; mode 0 brings
    // them back to 0 and 1080.
    const double chatsTo = m == 1 ? -baseOffsetX : 0;
    const double gruposTo = m == 1 ? 0 : baseOffsetX;
    m_modeSlide[0] = Tween::Run(this, *chatsX, chatsTo, 0.5s, Curve::OutSine, [this](double x) { chatsX = x; });
    // Both slides take the same time, so the end of this one is enough to allow the next change of
    // page.
    m_modeSlide[1] = Tween::Run(
        this, *gruposX, gruposTo, 0.5s, Curve::OutSine, [this](double x) { gruposX = x; },
        [this] { isMovingMode = false; });
}

// ---- People search ----

void ChatManager::EnableContactSearch(bool tog)
{
    // A search opens for two characters or more; it closes whatever is left in the field.
    if (tog == *isContactSearching || (tog && searchText->size() < 2))
        return;
    canClearSearch = tog;
    searchContactList.Killusuario();
    isContactSearching = tog;
    if (tog) {
        // Opacity, canvas properties and offset change together on both panels. ResetContactSearch
        // is the mirror of this block, so a change to one needs the same change in the other.
        searchPanel.alpha = 1;
        searchPanel.EnableCanvasProperties(true);
        searchPanel.SetOffset(QPointF(0, 0));
        recentPanel.alpha = 0;
        recentPanel.EnableCanvasProperties(false);
        recentPanel.SetOffset(QPointF(baseOffsetX, -SearchTop));
    } else {
        ResetContactSearch();
    }
}

void ChatManager::ResetContactSearch()
{
    isContactSearching = false;
    canClearSearch = false;
    searchContactList.Killusuario();
    recentPanel.alpha = 1;
    recentPanel.EnableCanvasProperties(true);
    recentPanel.SetOffset(QPointF(0, 0));
    searchPanel.alpha = 0;
    searchPanel.EnableCanvasProperties(false);
    searchPanel.SetOffset(QPointF(baseOffsetX, -SearchTop));
    searchText = QString();
}

void ChatManager::SearchContacts()
{
    if (!*isContactSearching) {
        qCDebug(lcChat) << "Cant search this moment";
        return;
    }
    // The field may have been shortened since the search was opened, so the two-character minimum
    // is checked again.
    if (searchText->size() < 2)
        return;
    searchContactList.Killusuario();
    LoadJSON(ContactSearch::Url(), ContactSearch::MakeForm(*searchText, std::nullopt), 9);
}

void ChatManager::Buscar()
{
    // With a search already open this call does nothing, and the next one simply asks again with
    // the current text. With fewer than two characters and no search open, this one leaves it shut
    // and the next one stops as well.
    EnableContactSearch(true);
    SearchContacts();
}

void ChatManager::SearchResults(const QString& json)
{
    const auto found = Json::Read<ContactObject::UsuariosData>(json);
    if (!found) {
        ErrorJSONid(9);
        return;
    }
    searchChatListData = *found;
    searchContactList.Killusuario();
    for (const ContactObject::UsuarioData& person : searchChatListData.usuario) {
        // The signed-in user is left out of the results, so nobody can open a chat with themselves
        // from here.
        if (person.id == currentUserID)
            continue;
        searchContactList.Append({{"idUser", person.id},
                                  {"shortName", person.primer_nombre + u' ' + person.apellido_paterno},
                                  {"fullName", ContactObject::FullName(person)},
                                  {"cargo", person.cargo},
                                  {"urlImage", person.url_img},
                                  {"token", person.token},
                                  {"visto", false},
                                  {"searchMode", true}});
    }
}

// ---- Direct conversations ----

void ChatManager::SelectRecent(int row)
{
    const QVariantMap person = recentContactList.At(row);
    if (person.isEmpty())
        return;
    recentContactList.Set(row, "visto", false);
    CheckIfChatExists(person.value("idUser").toInt(), person.value("shortName").toString(),
                      person.value("urlImage").toString(), person.value("token").toString());
}

void ChatManager::SelectFound(int row)
{
    const QVariantMap person = searchContactList.At(row);
    if (person.isEmpty())
        return;
    CheckIfChatExists(person.value("idUser").toInt(), person.value("shortName").toString(),
                      person.value("urlImage").toString(), person.value("token").toString());
}

void ChatManager::CheckIfChatExists(int idUser, const QString& nombre, const QString& picUrl, const QString& token)
{
    // A direct chat has the picture area and the archive action but no group administration.
    // OpenGroup sets the first two the other way round and gives showAdmin only to the group's
    // moderator.
    showPicArea = true;
    showAdmin = false;
    showArchive = true;
    salaTitle = nombre;
    // Replies still under way for a group change nothing now.
    ++m_groupSerial;
    direct.CheckIfChatExists(idUser, nombre, picUrl, token);
}

void ChatManager::ShowLoading(bool on)
{
    // The panel is looked up again at each call until one exists; before that the call has no
    // effect.
    if (!loading)
        loading = GenericLoading::instance;
    if (loading)
        loading->EnableLoading(on);
}

void ChatManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void ChatManager::DirectShown()
{
    // From here on SendChat and PollInstead serve the direct chat again.
    isComiteChat = false;
}

void ChatManager::SeenSending()
{
    // The members' colours and the palette index are dropped together, so the next group starts
    // from the first colour.
    mainChat.ClearColor();
    gradientIndex = 0;
}

void ChatManager::SeenMarked()
{
    if (mainInstance)
        mainInstance->ReloadModuloVisto();
}

void ChatManager::Push(const QString& token, const QString& text)
{
    PushMsg(token, ProfileManager::GetShortName(), text, ChatModule);
}

void ChatManager::PanelOpened()
{
    if (*isContactSearching)
        ResetContactSearch();
}

void ChatManager::PanelClosing()
{
    listsAlpha = 1;
}

bool ChatManager::PollInstead()
{
    if (!*isComiteChat)
        return false;
    // The serial and the group of this moment go along, so that PollGroup can tell on the reply
    // whether the user has moved on. True means that the group was polled in place of the direct
    // chat.
    PollGroup(m_groupSerial, *currentGrupo);
    return true;
}

void ChatManager::SendChat()
{
    if (!*isComiteChat) {
        direct.SendChat();
        return;
    }
    if (!mainChat.CheckIfInputFieldHasText())
        return;
    // The text is copied before the pane is told of the send, so nothing the pane does to its
    // field can change what is posted.
    const QString text = mainChat.GetInputText();
    mainChat.OnAppendMsgBtnClicked();
    QStringList tokens;
    for (const GrupoObject::ComiteUser& member : std::as_const(comiteUserData.usuarios))
        tokens << member.token;
    // Sent returns the number of this message's echo, which PostGroup hands to Answered once the
    // service has replied.
    PostGroup(*currentGrupo, tokens, text, m_grupoEchoes.Sent(text));
}

void ChatManager::SendChat(const QString& m)
{
    if (!*isComiteChat) {
        direct.SendChat(m);
        return;
    }
    QStringList tokens;
    for (const GrupoObject::ComiteUser& member : std::as_const(comiteUserData.usuarios))
        tokens << member.token;
    // The echo number is 0 because this text was not registered through Sent.
    PostGroup(*currentGrupo, tokens, m, 0);
}

void ChatManager::ArchiveChat()
{
    ShowLoading(true);
    // Both ids are passed by value, so opening another chat during the request does not change
    // which one is archived or which row is removed.
    Archive(*direct.chatId, *direct.currentTargetID);
}

Routine ChatManager::Archive(int chat, int partner)
{
    const QString url =
        PhpManager::GetChatWebService(4) + u"?id_chat="_qs + Query(chat) + u"&id_usuario="_qs + Query(currentUserID);
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcChat, u"Archive: ", reply.text());
    if (!reply.ok() || !reply.text().contains(u"true"_qs)) {
        Warn(DirectChat::ProblemText);
        ShowLoading(false);
        co_return;
    }
    co_await Wait(1s);
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(u"¡El chat ha sido\narchivado con éxito!"_qs, true, false, false);
    // The row is looked up only after the waits, since the list may have been rebuilt meanwhile; a
    // negative row means that the partner is not listed.
    const int row = recentContactList.IndexOf("idUser", partner);
    if (row >= 0)
        recentContactList.Remove(row);
    direct.EnablePanelChat(false);
    ShowLoading(false);
}

void ChatManager::BackButton()
{
    if (*isStarting)
        return;
    // A group picture being chosen comes first: the cropper, the camera or the gallery closes.
    if (PhotoManager::CloseOnBack())
        return;
    // The order runs from the topmost layer down: the photo picker, the group profile, the
    // conversation and last the section itself. Each one that handles the key ends the call.
    if (perfil.Back())
        return;
    // The conversation is not closed here: the list is loaded first, and ChatList or ErrorJSONid
    // closes the panel when the outcome is known.
    if (*direct.isPanelChat) {
        forceBackToChat = true;
        LoadChatList();
        return;
    }
    ExitSection(true, true);
}

// ---- Groups ----

void ChatManager::GroupList(const QString& json)
{
    const auto list = Json::Read<GrupoObject::GrupoListData>(json);
    if (!list) {
        ErrorJSONid(2);
        return;
    }
    comiteListData = *list;
    // The rows are cleared only after the reply has been read, so an unreadable one leaves the
    // groups as they were.
    grupoList.Killusuario();
    for (const GrupoObject::GrupoListObj& group : std::as_const(comiteListData.grupos))
        grupoList.Append(
            {{"id", group.id}, {"idMod", group.id_moderador}, {"titulo", group.nombre}, {"urlPic", group.url_img}});
    sinGrupos = comiteListData.grupos.isEmpty();
    hasGroupList = true;
    // This handler also runs after a group is created, deleted or saved, but the section must move
    // in only once.
    if (!hasStarted) {
        hasStarted = true;
        MoveMainRectAtStart();
    }
}

void ChatManager::SelectGrupo(int row)
{
    const QVariantMap group = grupoList.At(row);
    if (group.isEmpty())
        return;
    GetGrupoUsers(group.value("id").toInt(), group.value("idMod").toInt(), group.value("titulo").toString(),
                  group.value("urlPic").toString());
}

void ChatManager::GetGrupoUsers(int id, int idMod, const QString& titulo, const QString& picUrl)
{
    ShowLoading(true);
    perfil.Open(Initials(titulo), picUrl);
    currentMod = idMod;
    currentGrupo = id;
    salaTitle = titulo;
    // The last reply and the echoes belong to the group being left. Kept, they would be compared
    // with the new group's polls and appended to its messages.
    oldGrupoChat.clear();
    m_grupoEchoes.Clear();
    direct.Leave();
    // Raising the serial makes the group requests still under way stale, and this one carries the
    // new number.
    OpenGroup(++m_groupSerial, id);
}

Routine ChatManager::OpenGroup(int serial, int group)
{
    const QString membersUrl =
        PhpManager::GetChatWebService(9) + u"?id_usuario="_qs + Query(currentUserID) + u"&id_chat="_qs + Query(group);
    const Reply members = co_await Http::Get(membersUrl);
    Log::Reply(lcChat, u"JSON: ", members.text());
    // Another conversation was opened during the wait, and its data must not be overwritten: with
    // 4 here and m_groupSerial at 5, the routine ends. The same check follows the second request.
    if (serial != m_groupSerial)
        co_return;
    const auto users = members.failed() ? std::nullopt : Json::Read<GrupoObject::ComiteUserData>(members.text());
    if (!users) {
        ShowLoading(false);
        Warn(DirectChat::ProblemText);
        co_return;
    }
    comiteUserData = *users;
    perfil.ClearMembers();
    if (!comiteUserData.usuarios.isEmpty()) {
        // The user's own row comes first and is built from the profile, not from the members'
        // reply.
        perfil.AddMember(currentUserID, ProfileManager::GetFullName().trimmed(), true);
        const QList<QColor>& palette = MsgColors();
        for (const GrupoObject::ComiteUser& member : std::as_const(comiteUserData.usuarios)) {
            mainChat.AddColor(member.id, palette.at(gradientIndex));
            // The index wraps at the end of the palette: with eight tones, 7 is followed by 0, so
            // a ninth member shares the first one's colour.
            gradientIndex = (gradientIndex + 1) % static_cast<int>(palette.size());
            // The second given name and the second surname may be empty and are then left out,
            // which avoids double spaces: "Ana", "", "Rojas", "" gives "Ana Rojas".
            QStringList parts{member.primer_nombre};
            if (!member.segundo_nombre.isEmpty())
                parts << member.segundo_nombre;
            parts << member.apellido_paterno;
            if (!member.apellido_materno.isEmpty())
                parts << member.apellido_materno;
            perfil.AddMember(member.id, parts.join(u' '), false);
        }
    }

    showPicArea = false;
    showArchive = false;
    showAdmin = *currentMod == currentUserID;
    const QString messagesUrl =
        PhpManager::GetChatWebService(7) + u"?uid=0&limite="_qs + Query(listLimit) + u"&id_chat="_qs + Query(group);
    const Reply reply = co_await Http::Get(messagesUrl);
    Log::Reply(lcChat, u"JSON: ", reply.text());
    if (serial != m_groupSerial)
        co_return;
    const auto messages = reply.failed() ? std::nullopt : Json::Read<ChatObject::GrupoMensajesData>(reply.text());
    if (!messages) {
        ShowLoading(false);
        Warn(DirectChat::ProblemText);
        co_return;
    }
    grupoMensajesData = *messages;
    // The pane counts as a group only once the messages have been read; from here on SendChat and
    // PollInstead go to the group.
    isComiteChat = true;
    mainChat.InitMsgGroupData(grupoMensajesData);
    if (!grupoMensajesData.mensajes.isEmpty())
        oldGrupoChat = reply.text();
    if (!*direct.isPanelChat)
        direct.EnablePanelChat(true);
    ShowLoading(false);
}

Routine ChatManager::PollGroup(int serial, int group)
{
    const QString url =
        PhpManager::GetChatWebService(7) + u"?uid=0&limite="_qs + Query(listLimit) + u"&id_chat="_qs + Query(group);
    // Taken before the request leaves, so that Unsettled can relate the echoes to the moment this
    // reply was asked for.
    const int asked = m_grupoEchoes.Asking();
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcChat, u"JSON: ", reply.text());
    // The reply counts only while the same group is still shown. The serial catches another
    // opening, isComiteChat a direct chat that has taken over the pane. A failed poll stays
    // silent, as the next one may succeed.
    if (serial != m_groupSerial || !*isComiteChat || group != *currentGrupo || reply.failed())
        co_return;
    // Each poll asks for the page from uid 0 again, so an unchanged conversation brings the same
    // text, and the pane is not filled anew for it.
    if (reply.text() == oldGrupoChat)
        co_return;
    const auto messages = Json::Read<ChatObject::GrupoMensajesData>(reply.text());
    if (!messages)
        co_return;
    grupoMensajesData = *messages;
    if (grupoMensajesData.mensajes.isEmpty())
        co_return;
    oldGrupoChat = reply.text();
    mainChat.InitMsgGroupData(grupoMensajesData);
    // The echoes go in after the pane has been filled from the reply, so that messages just sent
    // and not yet in it stay visible.
    mainChat.AppendEchoes(m_grupoEchoes.Unsettled(asked));
}

Routine ChatManager::PostGroup(int group, QStringList tokens, QString text, int echo)
{
    Form form;
    form.add(u"id_chat"_qs, group);
    form.add(u"id_remitente"_qs, currentUserID);
    form.add(u"texto"_qs, text);
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(8), form.encoded());
    Log::Reply(lcChat, u"Send Chat Comite: ", reply.text());
    // Comes before the check, so the echo of a failed post is reported as answered too.
    m_grupoEchoes.Answered(echo);
    if (!reply.ok()) {
        Warn(DirectChat::ProblemText);
        co_return;
    }
    // The members are notified only after the service has taken the message; a failed post returns
    // above.
    PushMsg(tokens, ProfileManager::GetShortName(), text, ChatModule);
}

QString ChatManager::Initials(const QString& name)
{
    QString initials;
    // Takes the first letter of the first two words that begin with a capital: "Comité de Salud"
    // gives "CS". When no word does, the name's first letter is used in upper case, so "ventas
    // norte" gives "V"; a blank name gives an empty text.
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (initials.size() == 2)
            break;
        if (word.at(0).isUpper())
            initials += word.at(0);
    }
    if (initials.isEmpty() && !name.trimmed().isEmpty())
        initials = name.trimmed().at(0).toUpper();
    return initials;
}

QString ChatManager::GetGrupoMemberName(int id) const
{
    // The members as loaded sign their messages, also one whose removal is only pending.
    QString name = FormerMember;
    // An id that is not among the members leaves the name at FormerMember.
    for (const GrupoObject::ComiteUser& member : comiteUserData.usuarios) {
        if (member.id == id) {
            name = member.primer_nombre + u' '
                + (member.segundo_nombre.isEmpty() ? member.apellido_paterno : member.segundo_nombre);
            break;
        }
    }
    qCDebug(lcChat).noquote() << u"NAME: "_qs + name;
    return name;
}

// The group profile's host.

void ChatManager::SearchPeople(const QString& text)
{
    // The same search as SearchContacts, but mode 8 sends the result to the group profile instead
    // of searchContactList.
    LoadJSON(ContactSearch::Url(), ContactSearch::MakeForm(text, std::nullopt), 8);
}

void ChatManager::MembersRemoved(const QList<int>& ids)
{
    // Members taken out here get no push for later messages, as SendChat collects its tokens from
    // this list, and GetGrupoMemberName then signs their messages as FormerMember.
    comiteUserData.usuarios.removeIf([&ids](const GrupoObject::ComiteUser& member) { return ids.contains(member.id); });
}

void ChatManager::Saved()
{
    LoadJSON(PhpManager::GetChatWebService(6) + u"?id_usuario="_qs + Query(currentUserID), 2);
}

void ChatManager::Covered(bool covered)
{
    // Uncovering shows the panel again only if a conversation is still open; it may have been
    // closed while covered.
    if (covered)
        direct.panelChat.alpha = 0;
    else if (*direct.isPanelChat)
        direct.panelChat.alpha = 1;
}

void ChatManager::OpenAddGroup()
{
    // The name of a group whose creation failed is still in the field, to be sent again.
    isCreatingGroup = false;
    if (*grupoAddPanel)
        grupoAddPanel->SetWarning(u"Ingrese el nombre de su grupo"_qs, false, true, false);
}

void ChatManager::CreateGroup()
{
    if (*isCreatingGroup)
        return;
    // Set before Spin starts, because its loop runs only while the flag is true. The flag also
    // drops a second tap until the reply is in.
    isCreatingGroup = true;
    Spin(true);
    Create(*grupoName);
}

Routine ChatManager::Create(QString name)
{
    Form form;
    form.add(u"id_moderador"_qs, currentUserID);
    form.add(u"nombre_grupo"_qs, name);
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(13), form.encoded());
    Log::Reply(lcChat, u"Nuevo grupo: ", reply.text());
    if (*grupoAddPanel)
        grupoAddPanel->ClosePanel();
    // Stops the spinner, and comes before the reply is judged, so that a refused group can be sent
    // again.
    isCreatingGroup = false;
    if (Refused(reply)) {
        Warn(DirectChat::ProblemText);
        co_return;
    }
    grupoName = QString();
    LoadJSON(PhpManager::GetChatWebService(6) + u"?id_usuario="_qs + Query(currentUserID), 2);
}

void ChatManager::OpenDeleteGrupo()
{
    isDeletingGroup = false;
    if (*delGrupos)
        delGrupos->SetWarning(u"¿Estás seguro de querer eliminar este grupo?"_qs, false, true, false);
}

void ChatManager::CloseDeleteGrupo()
{
    // While a deletion is running the panel stays open; Delete closes it when the reply arrives.
    if (*delGrupos && !*isDeletingGroup)
        delGrupos->ClosePanel();
}

void ChatManager::DeleteGroup()
{
    if (*isDeletingGroup)
        return;
    isDeletingGroup = true;
    Spin(false);
    Delete(*currentGrupo);
}

Routine ChatManager::Delete(int group)
{
    Form form;
    form.add(u"id_chat"_qs, group);
    form.add(u"id_usuario"_qs, currentUserID);
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(14), form.encoded());
    Log::Reply(lcChat, u"Eliminar grupo: ", reply.text());
    if (*delGrupos)
        delGrupos->ClosePanel();
    if (Refused(reply)) {
        // A refusal releases the flag at once, so the deletion can be tried again.
        isDeletingGroup = false;
        Warn(DirectChat::ProblemText);
        co_return;
    }
    LoadJSON(PhpManager::GetChatWebService(6) + u"?id_usuario="_qs + Query(currentUserID), 2);
    perfil.EnableComitePerfil(false);
    direct.EnablePanelChat(false);
    // DeleteGroup ignores taps for this further quarter of a second, while the profile and the
    // conversation are being closed.
    co_await Wait(0.25s);
    isDeletingGroup = false;
}

Routine ChatManager::Spin(bool creating)
{
    // The flag is read again on each pass, so the loop ends by itself soon after Create or Delete
    // clears it.
    while (creating ? *isCreatingGroup : *isDeletingGroup) {
        co_await NextFrame();
        // Each pass counts as 16 ms whatever the real frame time: creating turns back by 180 ×
        // 0.016 = 2.88 degrees, deleting forward by 500 × 0.016 = 8. A higher frame rate therefore
        // turns faster.
        if (creating)
            createAngle = *createAngle - 180.0 * 0.016;
        else
            deleteAngle = *deleteAngle + 500.0 * 0.016;
    }
}
