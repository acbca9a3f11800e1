#include "shell/push/PushManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RichText.h"

VELUNDA_LOG_CATEGORY(lcPushComposer, "push")

QPointer<PushManager> PushManager::instance;

namespace {

// The glyph of a module's tile.
QString IconFor(int module)
{
    static const QHash<int, QString> icons = {
        {5, u"newspaper"_qs},
        {2, u"emoji_events"_qs},
        {9, u"chat"_qs},
        {3, u"engineering"_qs},
        {4, u"directions_bus"_qs},
        {6, u"hotel"_qs},
        {7, u"checkroom"_qs},
        {8, u"forum"_qs},
        {10, u"contacts"_qs},
        {11, u"cake"_qs},
        {12, u"live_tv"_qs},
        {13, u"event"_qs},
        {14, u"calendar_month"_qs},
        {15, u"health_and_safety"_qs},
        {16, u"poll"_qs},
        {17, u"photo_library"_qs},
        {18, u"redeem"_qs},
        {19, u"storefront"_qs},
    };
    return icons.value(module, u"notifications"_qs);
}

} // namespace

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
    MoveMainRectAtStart();
    nextEnabled = false;
    makePush.alpha = 0;
    makePush.SetOffset(QPointF(baseOffsetX, 0));
    if (reply.ok())
        GeneratePushButtonsWS();
    co_await LoadData();
}

void PushManager::GeneratePushButtonsWS()
{
    QList<PushObject::Tile> tiles;
    for (const PushObject::Modulos& m : std::as_const(dataModulos.modulos)) {
        PushObject::Tile tile;
        tile.index = int(tiles.size());
        tile.id = m.id_modulo;
        tile.name = m.nombre_modulo;
        tile.caption = QString(m.nombre_modulo).replace(u"<br>"_qs, u" "_qs);
        tile.image = m.url_imagen;
        tile.icon = IconFor(m.id_modulo);
        tiles.append(tile);
    }
    pushIconPool.Fill(tiles);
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
    gerencias.SetData(reply.ok() ? reply.text() : QString());
}

Routine PushManager::LoadLugares()
{
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()}};
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(4), form.encoded());
    Log::Reply(lcPushComposer, u"Lugares: ", reply.body);
    lugares.SetData(reply.ok() ? reply.text() : QString());
}

void PushManager::SelectSection(int id)
{
    currentID = id;
    if (id > 0) {
        SetStateButtons(false, false);
        if (MainPushButtons* button = Button(id))
            button->OpenBotonList(true);
    } else {
        InitializePushValues();
        nextEnabled = true;
        SetStateButtons(false, true);
    }
}

void PushManager::InitializePushValues()
{
    lugarValue = PushObject::PushItem{};
    sociedadValue = PushObject::PushItem{};
    hasValues = false;
}

void PushManager::SetStateButtons(bool tog, bool canDisable)
{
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
    currentID = -1;
    nextEnabled = false;
    SetStateButtons(true, true);
}

void PushManager::CategorySelected(int id, int i, const QString& t)
{
    nextEnabled = true;
    if (id == 2) {
        sociedadValue.id = i;
        sociedadValue.nombre = i <= 0 ? u"Todas las direcciones"_qs : u"Dirección "_qs + t;
        if (lugarValue.id == -1)
            CategorySelected(1, 0, QString());
    } else if (id == 1) {
        lugarValue.id = i;
        lugarValue.nombre =
            i <= 0 ? u"<line-indent=22%>Todas las sucursales, "_qs : u"<line-indent=22%>"_qs + t + u", "_qs;
        if (sociedadValue.id == -1)
            CategorySelected(2, 0, QString());
    }
    hasValues = true;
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
    if (selectedIndex >= 0 && selectedIndex < pushIconPool.Size()) {
        auto tile = pushIconPool.At(selectedIndex).value<PushObject::Tile>();
        tile.selected = false;
        pushIconPool.Update(selectedIndex, QVariant::fromValue(tile));
    }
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
    characterLimitText = QString::number(pushText->size()) + u'/' + QString::number(characterLimit);
}

void PushManager::EndEditPush()
{
    pushString = *pushText;
    pushStringSet = !pushString.isEmpty();
    CanSendPush();
}

void PushManager::SelectMakeSection(int s, const QString& t)
{
    if (s == selectedIndex || s < 0 || s >= pushIconPool.Size())
        return;
    ResetBotonList();
    auto tile = pushIconPool.At(s).value<PushObject::Tile>();
    selectedIndex = s;
    selectedSection = tile.id;
    currentName = t;
    currentName.replace(u"<br>"_qs, u" "_qs);
    tile.selected = true;
    pushIconPool.Update(s, QVariant::fromValue(tile));
    isSectionSelected = true;
    CanSendPush();
}

void PushManager::SendPush()
{
    EndEditPush();
    if (!*sendEnabled)
        return;
    PostNotificaciones();
}

Routine PushManager::PostNotificaciones()
{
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
    if (*isMakePush)
        EnableMakePush(false);
    else
        ExitSection(true, true);
}

void PushManager::Kill()
{
    SceneLoader::CloseScene(u"Push"_qs);
}
