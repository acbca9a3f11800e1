/*
 * Runs the push composer in two steps: first the audience, then the module and the text, which are
 * posted to the web service. On start it loads the modules and then the two audience lists, one
 * after the other. The audience buttons report through SelectSection, CategorySelected and
 * ResetButtons, which share currentID and the two chosen values. EnableMakePush slides the second
 * step in with a cleared form, and sending opens only when both a text and a tile are set.
 */
#include "shell/push/PushManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "engine/Characters.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RichText.h"

VELUNDA_LOG_CATEGORY(lcPushComposer, "push")

QPointer<PushManager> PushManager::instance;

PushManager::PushManager(QQuickItem* parent)
    : SectionBase(parent)
{
    characterLimitText = u"0/"_qs + QString::number(characterLimit);
}

PushManager::~PushManager()
{
    if (instance == this)
        instance = nullptr;
}

void PushManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void PushManager::OnStarted()
{
    SectionBase::OnStarted();
    CallModules();
    rectHeight = height();
    if (rectHeight > 0) {
        // At a height of 2400 the ratio is 1920 / 2400 = 0.8, so each list becomes 480 / 0.8 = 600
        // tall. The check above keeps a height of zero out of the division.
        lugares.SetDropdownHeight(1920 / rectHeight);
        gerencias.SetDropdownHeight(1920 / rectHeight);
    }
}

void PushManager::Warn(const QString& text)
{
    if (GenericPanelWarning* warning = GenericPanelWarning::instance)
        warning->SetWarning(text, true, false, false);
}

MainPushButtons* PushManager::Button(int id)
{
    switch (id) {
    case 0:
        return &todos;
    case 1:
        return &lugares;
    case 2:
        return &gerencias;
    default:
        return nullptr;
    }
}

Routine PushManager::CallModules()
{
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(-1), QByteArray());
    if (!reply.ok()) {
        qCWarning(lcPushComposer) << "modules:" << reply.errorText;
    } else {
        Log::Reply(lcPushComposer, u"Modulos: ", reply.body);
        dataModulos = Json::Read<PushObject::ModulosList>(reply.text()).value_or(PushObject::ModulosList{});
    }
    // These steps run whether or not the modules arrived; after a failed request only the tiles
    // are left out.
    MoveMainRectAtStart();
    EnableNextButton(false);
    makePush.alpha = 0;
    makePush.SetOffset(QPointF(baseOffsetX, 0));
    if (reply.ok())
        GeneratePushButtonsWS();
    co_await LoadData();
}

void PushManager::GeneratePushButtonsWS()
{
    QList<QObject*> tiles = *pushButtonList;
    qsizetype index = 0;
    for (const PushObject::Modulos& m : std::as_const(dataModulos.modulos)) {
        // Tiles already there are refilled in place; a new one is made only when the modules
        // outnumber them.
        if (index == tiles.size())
            tiles.append(new PushSectionListButton(this, this));
        static_cast<PushSectionListButton*>(tiles[index])
            ->SetDataWS(int(index), m.id_modulo, m.nombre_modulo, m.url_imagen);
        ++index;
    }
    tiles.resize(index);
    pushButtonList = tiles;
}

PushSectionListButton* PushManager::Tile(int index) const
{
    return index >= 0 && index < pushButtonList->size() ? static_cast<PushSectionListButton*>(pushButtonList->at(index))
                                                        : nullptr;
}

Routine PushManager::LoadData()
{
    co_await LoadSociedades();
    co_await LoadLugares();
}

Routine PushManager::LoadSociedades()
{
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()}};
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(3), form.encoded());
    Log::Reply(lcPushComposer, u"Sociedades: ", reply.body);
    gerencias.BotonListDropdown()->SetData(reply.ok() ? reply.text() : QString());
}

Routine PushManager::LoadLugares()
{
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()}};
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(4), form.encoded());
    Log::Reply(lcPushComposer, u"Lugares: ", reply.body);
    lugares.BotonListDropdown()->SetData(reply.ok() ? reply.text() : QString());
}

void PushManager::SelectSection(int id)
{
    currentID = id;
    // An id above 0 opens that button's list and waits for an entry. Id 0 is everybody: it needs
    // no entry, so earlier choices are dropped and the next step opens at once.
    if (id > 0) {
        SetStateButtons(false, false);
        if (MainPushButtons* button = Button(id))
            button->OpenBotonList(true);
    } else {
        InitializePushValues();
        EnableNextButton(true);
        SetStateButtons(false, true);
    }
}

void PushManager::InitializePushValues()
{
    lugarValue = PushObject::PushValues{};
    sociedadValue = PushObject::PushValues{};
    hasValues = false;
}

void PushManager::EnableNextButton(bool tog)
{
    nextEnabled = tog;
}

void PushManager::SetStateButtons(bool tog, bool canDisable)
{
    // currentID must be set before the call, as it names the button to leave alone. With
    // `canDisable` the other buttons are enabled or blocked by `tog`. Without it button 0 only
    // changes its tone, and a list button that is not current loses its pressed look: with
    // currentID 1, (false, false) turns button 0 "unused" and resets button 2.
    for (int id = 0; id <= 2; ++id) {
        MainPushButtons* button = Button(id);
        if (canDisable) {
            if (id != currentID)
                button->EnableButton(tog, false);
        } else if (id == 0) {
            button->EnableButton(tog, true);
        } else if (id != currentID) {
            button->DisablePressed();
        }
    }
}

void PushManager::ResetButtons()
{
    // No button has the id -1, so SetStateButtons reaches all three.
    currentID = -1;
    EnableNextButton(false);
    SetStateButtons(true, true);
}

void PushManager::CategorySelected(int id, int i, const QString& t)
{
    EnableNextButton(true);
    if (id == 2) {
        sociedadValue.id = i;
        sociedadValue.nombre = i <= 0 ? u"Todas las direcciones"_qs : u"Dirección "_qs + t;
        // The audience is a pair, so the first choice fills the other half with "all". Each half
        // stores its id before the nested call, which ends the recursion: management 5 calls (1,
        // 0), which finds sociedadValue.id at 5 and stops.
        if (lugarValue.id == -1)
            CategorySelected(1, 0, QString());
    } else if (id == 1) {
        lugarValue.id = i;
        // The name ends in a comma because TargetText puts the management after it, as in "Todas
        // las sucursales, Dirección Norte".
        lugarValue.nombre =
            i <= 0 ? u"<line-indent=22%>Todas las sucursales, "_qs : u"<line-indent=22%>"_qs + t + u", "_qs;
        if (sociedadValue.id == -1)
            CategorySelected(2, 0, QString());
    }
    hasValues = true;
    // With no current button, the next call clears the pressed look of both list buttons.
    currentID = -1;
    SetStateButtons(false, false);
}

void PushManager::EnableMakePush(bool tog)
{
    if (tog) {
        isMakePush = true;
        targetText = TargetText();
        RichText::Options options;
        options.baseSize = 42;
        options.width = 960;
        targetHtml = RichText::ToStyled(*targetText, options).html;
        pushText = QString();
        pushString.clear();
        pushStringSet = false;
        // The counter and the send state are worked out from the values just cleared, so these
        // calls follow the resets.
        CharacterLimit();
        ResetBotonList();
        CanSendPush();
        makePush.alpha = 1;
        Tween::Run(this, makePush.Position(), 0, 0.5s, Curve::OutSine, [this](double x) { makePush.SetOffset(x, 1); });
    } else {
        isMakePush = false;
        Tween::Run(this, makePush.Position(), baseOffsetX, 0.5s, Curve::InSine,
                   [this](double x) { makePush.SetOffset(x, 1); });
    }
}

QString PushManager::TargetText() const
{
    // The two names are joined as they are: a brace in a server's name is only text.
    return hasValues ? lugarValue.nombre + sociedadValue.nombre : u"<line-indent=17.5%>Todos"_qs;
}

void PushManager::ResetBotonList()
{
    // Tile returns null for -1, so this does nothing when no tile is selected.
    if (PushSectionListButton* tile = Tile(selectedIndex))
        tile->MarkSelectButton(false);
    selectedIndex = -1;
    selectedSection = -1;
    isSectionSelected = false;
}

void PushManager::CanSendPush()
{
    sendEnabled = pushStringSet && isSectionSelected;
}

void PushManager::CharacterLimit()
{
    characterLimitText = Characters::Counter(*pushText, characterLimit);
}

void PushManager::EndEditPush()
{
    pushString = *pushText;
    pushStringSet = !pushString.isEmpty();
    CanSendPush();
}

void PushManager::SelectMakeSection(int s, const QString& t)
{
    PushSectionListButton* tile = Tile(s);
    // A second tap on the selected tile keeps it selected; it is no toggle.
    if (s == selectedIndex || !tile)
        return;
    ResetBotonList();
    selectedIndex = s;
    // `s` is the tile's position, while the web service takes the module's id, which the tile
    // holds.
    selectedSection = tile->GetID();
    currentName = t;
    currentName.replace(u"<br>"_qs, u" "_qs);
    tile->MarkSelectButton(true);
    isSectionSelected = true;
    CanSendPush();
}

void PushManager::SendPush()
{
    // Takes over what the field holds now, so text in a field that has not been left yet counts
    // too.
    EndEditPush();
    if (!*sendEnabled)
        return;
    PostNotificaciones();
}

Routine PushManager::PostNotificaciones()
{
    // Nothing chosen (-1) goes out as 0, the same as "all", which covers the everybody case.
    const int sociedad = std::max(sociedadValue.id, 0);
    const int lugar = std::max(lugarValue.id, 0);
    qCDebug(lcPushComposer).noquote() << "id_sociedad:" << sociedad << "\nid_lugar_trabajo:" << lugar;
    const Form form{{u"id_modulo"_qs, QString::number(selectedSection)},
                    {u"id_gerencia"_qs, QString::number(sociedad)},
                    {u"id_lugar_trabajo"_qs, QString::number(lugar)},
                    {u"titulo"_qs, currentName},
                    {u"texto"_qs, *pushText}};
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(1), form.encoded());
    Log::Reply(lcPushComposer, u"PostNotificaciones: ", reply.body);
    // Success takes both a good reply and "true" somewhere in its body.
    if (reply.ok() && reply.text().contains(u"true")) {
        Warn(u"La alerta PUSH ha\nsido enviada con éxito"_qs);
        if (AnalyticsEvents* analytics = Device::analytics())
            analytics->send(u"Alerta Push - Push enviado"_qs);
    } else {
        Warn(u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs);
    }
}

void PushManager::BackButton()
{
    if (*isStarting)
        return;
    // From the second step, back returns to the audience; only from there does it leave the
    // section.
    if (*isMakePush)
        EnableMakePush(false);
    else
        ExitSection(true, true);
}

void PushManager::Kill()
{
    SceneLoader::CloseScene(u"Push"_qs);
}
