/*
 * Gathers what step 2 asks for (the behaviour, the comment and the photos) beside the recipient or
 * group taken from step 1, and opens step 3 once nothing is lacking. `OpcionesNuevasConductas`
 * loads the behaviours twice over: into the selector, whose choice `Confirmar` checks, and into
 * the options panel, built from `itemsValor` and `comportamientoStruct`. `seleccionarValor` and
 * `seleccionarComportamiento` carry a choice in the panel over to the selector, so the two must be
 * kept in step. `Relayout` and `Reset` wait before acting, so their effects land after the code
 * that started them has gone on.
 */
#include "recognition/wizard/ReconociendoManager1.h"

#include "core/input/ContadorCaracteresInput.h"
#include "core/photo/PhotoManager.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ChangeVentana.h"
#include "recognition/section/ReconocimientoManager.h"
#include "recognition/wall/ReconMarkup.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QStringList>
#include <QVariantMap>

namespace Reco {

namespace {

// Step 1 is looked up at each use and not kept, because the `QPointer` behind it turns null when
// that object is destroyed. Callers have to check the result.
ReconocerManager1* StepOne()
{
    return ReconocerManager1::reconocerManager;
}

} // namespace

ReconociendoManager1::ReconociendoManager1(QObject* parent)
    : QObject(parent)
{
    reconociendoManager = this;
    ReconScreens::stepTwo = this;
    // Its choices are reported to step 1 like those of step 1's own selectors.
    dropdownConcuctaManager.reportar = [](int ID) {
        if (ReconocerManager1* one = StepOne())
            one->SetFiltroID(ID);
    };
    // A picture arrives some time after it was asked for, so the flags that depend on it are set
    // by these signals and not by the methods that open the camera or gallery.
    connect(&fotoReconocimiento, &PhotoItem::OnSetTexture, this, &ReconociendoManager1::EnableClearPhotoItems);
    connect(&fotoGrupo, &PhotoItem::OnSetTexture, this, &ReconociendoManager1::SetFotoEndGrupo);
}

ReconociendoManager1::~ReconociendoManager1()
{
    // Another instance may have registered itself since, and its registration must survive this
    // one's end; hence the comparison before clearing.
    if (ReconScreens::stepTwo == this)
        ReconScreens::stepTwo = nullptr;
}

// The recipient and the group.

void ReconociendoManager1::Init(const ReconocerItem& item)
{
    ReconocerManager1* one = StepOne();
    const bool grupo = one && *one->tipoUsuario == 1;
    // A group has no single portrait or name, so only the photo is emptied and the name texts stay
    // as they were.
    if (grupo) {
        fotoPerfil = QUrl();
        return;
    }
    fotoPerfil = QUrl(item.url_foto);
    inicialesUsuario = Markup::Initials(item.nombre_usuario);
    SetNombres(u"<size=42><b>"_qs + item.nombre_usuario + u' ' + item.apellido_usuario
               + u"</b></size>\n<font=Text-Medium>"_qs + item.cargo + u"</font>\n"_qs + item.nombre_sucursal);
}

void ReconociendoManager1::SetNombres(const QString& texto)
{
    nombreUsuarioText = texto;
    nombreUsuarioText2 = texto;
}

void ReconociendoManager1::SetTituloConducta(const QString& titulo)
{
    dropdownConcuctaManager.titulo1 = titulo;
    dropdownConcuctaManager.titulo2 = titulo;
    // `Init` is skipped once a behaviour is chosen, so new headings do not put an answered
    // selector through it again.
    if (!*dropdownConcuctaManager.opcionOn)
        dropdownConcuctaManager.Init();
}

void ReconociendoManager1::InitGrupo()
{
    ReconocerManager1* one = StepOne();
    modoGrupo = one && *one->tipoUsuario == 1;
    if (*modoGrupo)
        fotoPerfil = QUrl();
}

// Rebuilds the whole published list from `m_participantes`. Whatever changes that member has to
// call this afterwards, or the screen goes on showing the old rows. Each row carries the name as
// received and the form that `Titulo` makes of it.
void ReconociendoManager1::PublicarParticipantes()
{
    QVariantList rows;
    for (const ItemGrupo& p : m_participantes)
        rows.append(
            QVariantMap{{"key", p.key}, {"nombre", p.nombre}, {"nombreText", ReglasReconocer::Titulo(p.nombre)}});
    listaParticipantes = rows;
}

void ReconociendoManager1::AddIntegrante(const ReconocerItem& miembro)
{
    // The row keeps the key it has in step 1, which is what lets `KillItem` and
    // `EliminarIntegrante` find the same person in both lists.
    m_participantes.append({miembro.key, miembro.nombre_usuario});
    PublicarParticipantes();
}

// An unknown key removes nothing and the list is simply published again, so a repeated call for
// one person does no harm.
void ReconociendoManager1::EliminarIntegrante(int key)
{
    const auto it = std::find_if(m_participantes.begin(), m_participantes.end(),
                                 [key](const ItemGrupo& p) { return p.key == key; });
    if (it != m_participantes.end())
        m_participantes.erase(it);
    PublicarParticipantes();
}

void ReconociendoManager1::ClearParticipantes()
{
    m_participantes.clear();
    PublicarParticipantes();
}

// Removing a member has to start in step 1, which owns the group and also drops the participant
// row here. The last call then finds nothing left to erase; it matters for a row whose key is not
// in the group.
void ReconociendoManager1::KillItem(int key)
{
    ReconocerManager1* one = StepOne();
    const bool miembro = one && std::any_of(one->Grupo().cbegin(), one->Grupo().cend(), [key](const ReconocerItem& p) {
                             return p.key == key;
                         });
    if (miembro)
        one->BorrarUsuarioSeleccionado(key);
    EliminarIntegrante(key);
}

// The behaviours.

void ReconociendoManager1::OpcionesNuevasConductas()
{
    // Emptied first because `BuildBehaviours` leaves the options alone when the value is not
    // found; without this the previous value's behaviours would stay on offer.
    dropdownConcuctaManager.SetOptions({});
    DesactivarDropdown();
    ReconocerManager1* one = StepOne();
    if (!one)
        return;
    if (*one->selectZelta)
        CrearValor();
    else if (*one->selectVovev)
        CrearVovev();
    // The panel is built for the same value as the selector: the ZELTA id when that family is on,
    // otherwise the VOVEV one.
    CrearOpciones(*one->selectZelta ? *one->dropdownValor.id : *one->dropodownVovev.id);
}

void ReconociendoManager1::CrearOpciones(int valorElegido)
{
    // The options panel offers every value of the last answer, and each value's behaviours.
    itemsValor.clear();
    comportamientoStruct.clear();
    // `valorid` is a position in `itemsValor`, not the service's id, and stays 0 when no value
    // matches. If the chosen value has id 12 and comes third, `valorid` becomes 2.
    valorid = 0;
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    const QList<ValoresNew> valores = client ? client->conductasNew.valores : QList<ValoresNew>{};
    for (const ValoresNew& v : valores) {
        if (v.id == valorElegido) {
            valorid = int(itemsValor.size());
            valorNombre = v.nombre;
        }
        // The behaviours are numbered before their value is appended, so both get the same
        // position: for the third value `itemsValor.size()` is still 2 in each case. One group is
        // appended per value, even an empty one, which keeps `comportamientoStruct[i]` matched to
        // `itemsValor[i]`.
        ComportamientoStruct grupo;
        for (const ComportamientosNew& c : v.comportamientos)
            grupo.itemsComportamiento.append({ItemOpcion::Tipo::comportamieto, int(itemsValor.size()),
                                              c.id_valor_comportamiento, c.nombre_comportamiento});
        itemsValor.append({ItemOpcion::Tipo::valor, int(itemsValor.size()), v.id, v.nombre});
        comportamientoStruct.append(grupo);
    }
    comportamientoText = QString(u"Comportamiento"_qs);
    dropdownValores.Cerrar();
    dropdownComportamiento.Cerrar();
    dropdownValores.Refrescar();
    dropdownComportamiento.Refrescar();
}

// `comDropdown2` and `compDropdown` are switched as a pair, and `DesactivarDropdown` switches them
// back. With no values loaded the panel stays shut.
void ReconociendoManager1::MostrarOpciones()
{
    if (itemsValor.isEmpty())
        return;
    compDropdown = false;
    comDropdown2 = true;
}

void ReconociendoManager1::DesactivarDropdown()
{
    if (!*comDropdown2)
        return;
    compDropdown = true;
    comDropdown2 = false;
}

// `v` is a position in `comportamientoStruct`. One out of range gives the selector an empty list,
// and in either case the earlier choice is cleared.
void ReconociendoManager1::OpcionesDeGrupo(int v)
{
    QList<DropdownItem> options;
    if (v >= 0 && v < comportamientoStruct.size()) {
        for (const ItemOpcion& c : comportamientoStruct[v].itemsComportamiento)
            options.append({c.id, c.nombre});
    }
    dropdownConcuctaManager.SetOptions(options);
    dropdownConcuctaManager.Limpiar();
}

void ReconociendoManager1::seleccionarValor(int index)
{
    if (index < 0 || index >= itemsValor.size())
        return;
    const ItemOpcion row = itemsValor.at(index);
    // The value's line keeps the family's heading that step 1 gave it, so the summary reads alike.
    ReconocerManager1* one = StepOne();
    // Without a step 1 to ask, the heading falls back to ZELTA.
    const bool zelta = !one || *one->selectZelta;
    valorText = u"<font=Text-ExtraBold>Reconocimiento al Valor "_qs + (zelta ? u"ZELTA"_qs : u"VOVEV"_qs)
        + u"</font><size=62>\n"_qs + row.nombre;
    valorNombre = row.nombre;
    comportamientoText = QString(u"Comportamiento"_qs);
    // What is sent is the behaviour selector's choice: another value leaves it unanswered until one of that
    // value's behaviours is taken, so the confirmation never shows one value and sends another's behaviour.
    if (row.idValor != valorid)
        OpcionesDeGrupo(row.idValor);
    dropdownValores.OpenComportamiento(1);
    dropdownComportamiento.SeleccionarValor(row.idValor);
}

void ReconociendoManager1::seleccionarComportamiento(int index)
{
    // The index counts within the behaviours of the value at `valorid`, so both positions are
    // checked before use; a stale one is ignored.
    if (valorid < 0 || valorid >= comportamientoStruct.size())
        return;
    const QList<ItemOpcion>& rows = comportamientoStruct[valorid].itemsComportamiento;
    if (index < 0 || index >= rows.size())
        return;
    const ItemOpcion row = rows.at(index);
    comportamientoText = row.nombre;
    // The selector takes the same behaviour, so that the summary and the send agree.
    const QList<DropdownItem>& options = dropdownConcuctaManager.Options();
    const auto it =
        std::find_if(options.cbegin(), options.cend(), [&row](const DropdownItem& o) { return o.id == row.id; });
    // The selector may still hold another value's behaviours. They are replaced by this value's
    // before the search below, which would otherwise find no match and leave the choice unmade.
    if (it == options.cend())
        OpcionesDeGrupo(valorid);
    const QList<DropdownItem>& now = dropdownConcuctaManager.Options();
    // `Activar` takes a position while the row carries an id, so the id is looked up: a behaviour
    // with id 45 that stands second in the options is activated as 1.
    for (int i = 0; i < now.size(); ++i) {
        if (now[i].id == row.id) {
            dropdownConcuctaManager.Activar(i);
            break;
        }
    }
}

void ReconociendoManager1::SetFamilia(bool zelta)
{
    templateZelta1 = zelta;
    colorTemplate = zelta ? QColor(244, 78, 27) : QColor(13, 15, 94);
    // Both panels take `colorTemplate`, so it has to be set before this loop.
    for (DropdownAnim* panel : {&dropdownValores, &dropdownComportamiento})
        panel->SetColores(*colorTemplate, zelta ? QColor(252, 235, 221) : QColor(225, 236, 251));
    colorBotonesFoto = zelta ? QColor(251, 84, 33) : QColor(0, 157, 196);
    flechaAtras1 = !zelta;
    flechaAtras2 = zelta;
}

// Decides between searching for a leader and showing the bosses already found. A team other than 3
// gets the search and no bosses line. Team 3 never gets the search: it shows the names in
// `m_jefes`, as in "Jefe(s): A, B" for two of them, or no line when the list is empty. Step 3, if
// present, is told the same outcome.
void ReconociendoManager1::LineaJefes()
{
    ReconocerManager1* one = StepOne();
    StepThreeScreen* three = ReconScreens::stepThree;
    buscarJefe = false;
    jefeExternoShown = true;
    if (!one || *one->dropdownEquipo.id != 3) {
        if (three)
            three->SetJefes(false);
        buscarJefe = true;
        jefeExternoShown = false;
        return;
    }
    if (m_jefes.isEmpty()) {
        // No boss found: no earlier recipient's bosses may stay on either line.
        jefeExterno = QString();
        jefeExternoShown = false;
        if (three)
            three->SetJefes(false);
        return;
    }
    QStringList nombres;
    for (const JefesList& j : m_jefes)
        nombres.append(j.nombre);
    jefeExterno = u"Jefe(s): <b>"_qs + nombres.join(u", "_qs) + u"</b>"_qs;
    if (three)
        three->SetJefes(true);
}

// A null value leaves the options as they are, but the selector is still cleared through
// `Relayout`.
void ReconociendoManager1::BuildBehaviours(const ValoresNew* valor)
{
    if (valor) {
        QList<DropdownItem> options;
        for (const ComportamientosNew& c : valor->comportamientos)
            options.append({c.id_valor_comportamiento, c.nombre_comportamiento});
        dropdownConcuctaManager.SetOptions(options);
    }
    Relayout();
}

// The pointer leads into the client's own list, so it must be used at once and not kept past the
// next change of that list.
const ValoresNew* ReconociendoManager1::Valor(int id) const
{
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return nullptr;
    for (const ValoresNew& v : client->conductasNew.valores) {
        if (v.id == id)
            return &v;
    }
    return nullptr;
}

void ReconociendoManager1::CrearValor()
{
    LineaJefes();
    ReconocerManager1* one = StepOne();
    const ValoresNew* found = one ? Valor(*one->dropdownValor.id) : nullptr;
    if (found)
        dropdownConcuctaManager.titulo1 = QString(u"Conducta"_qs);
    BuildBehaviours(found);
}

void ReconociendoManager1::CrearVovev()
{
    // The bosses line follows the recipients in this family too.
    LineaJefes();
    ReconocerManager1* one = StepOne();
    const ValoresNew* found = one ? Valor(*one->dropodownVovev.id) : nullptr;
    if (found)
        dropdownConcuctaManager.titulo1 = QString(u"Comportamiento"_qs);
    BuildBehaviours(found);
}

Routine ReconociendoManager1::Relayout()
{
    // Two frames pass before the selector is cleared, so a choice made in between is lost.
    co_await NextFrame();
    co_await NextFrame();
    dropdownConcuctaManager.Limpiar();
    // A single behaviour is taken at once, as if tapped.
    if (dropdownConcuctaManager.Options().size() == 1)
        dropdownConcuctaManager.Activar(0);
}

// The comment.

void ReconociendoManager1::ArgumentoOn()
{
    panelComentario = true;
    const Tween::Apply fade = [this](double a) { comentarioAlpha = a; };
    const Tween::Apply slide = [this](double y) { comentarioY = y; };
    // Both movements start from the present values and not from fixed ones, so opening the panel
    // while it is still closing does not make it jump.
    Tween::Run(this, *comentarioAlpha, 1, 0.3s, Curve::OutSine, fade);
    Tween::Run(this, *comentarioY, -545, 0.5s, Curve::Spring, slide);
}

void ReconociendoManager1::ArgumentoOff()
{
    // The draft in `comentarioInput` becomes the comment here, on closing. `Confirmar` reads
    // `comentarioText`, so text typed while the panel is open does not count yet.
    comentarioText = *comentarioInput;
    const Tween::Apply fade = [this](double a) { comentarioAlpha = a; };
    const Tween::Apply slide = [this](double y) { comentarioY = y; };
    const std::function<void()> hide = [this] { panelComentario = false; };
    // The panel is hidden when the fade ends, at 0.5s, by which time the 0.3s slide is over too.
    Tween::Run(this, *comentarioAlpha, 0, 0.5s, Curve::OutSine, fade, hide);
    Tween::Run(this, *comentarioY, 50, 0.3s, Curve::InBack, slide);
}

void ReconociendoManager1::EditComentario()
{
    caracteresText = ContadorCaracteresInput::Texto(*comentarioInput, *limite);
}

// The photos.

void ReconociendoManager1::EnablePhotoEdit(bool tog)
{
    // A call made during the 0.25s movement is dropped, not queued. Both directions release the
    // flag when their slide ends.
    if (*isPhotoEditAnimating)
        return;
    isPhotoEditAnimating = true;
    isPhotoEdit = tog;
    const Tween::Apply fade = [this](double a) { photoAlpha = a; };
    const Tween::Apply move = [this](double y) { photoContainerY = y; };
    if (tog) {
        photoContainerY = -482.4;
        photoOffset = 0;
        photoAlpha = 0;
        Tween::Run(this, 0, 1, 0.25s, Curve::OutSine, fade);
        Tween::Run(this, -482.4, 128, 0.25s, Curve::OutSine, move, [this] { isPhotoEditAnimating = false; });
        return;
    }
    Tween::Run(this, *photoAlpha, 0, 0.25s, Curve::OutSine, fade);
    // The panel is moved away by `photoOffset` only after the slide is done; doing it earlier
    // would cut the closing movement short. Opening sets the offset back to 0.
    Tween::Run(this, *photoContainerY, -482.4, 0.25s, Curve::OutSine, move, [this] {
        photoOffset = -2000;
        photoAlpha = 0;
        isPhotoEditAnimating = false;
    });
}

void ReconociendoManager1::EditRecoPhoto()
{
    eligiendoGrupo = false;
    EnablePhotoEdit(true);
}

void ReconociendoManager1::EditGrupoPhoto()
{
    eligiendoGrupo = true;
    EnablePhotoEdit(true);
}

void ReconociendoManager1::ElegirFoto(int mode)
{
    // The target was fixed by whichever edit method opened the panel. The group branch returns
    // early because `SetGrupoPhotoMode` closes the panel itself.
    if (*eligiendoGrupo) {
        SetGrupoPhotoMode(mode);
        return;
    }
    SetRecoPhotoMode(mode);
    EnablePhotoEdit(false);
}

void ReconociendoManager1::SetRecoPhotoMode(int mode)
{
    PhotoManager* photos = PhotoManager::instance;
    if (!photos)
        return;
    // Mode 1 is the gallery and 0 the camera; any other number asks for nothing.
    if (mode == 1)
        photos->TakePhotoGallery(&fotoReconocimiento);
    else if (mode == 0)
        photos->TakePhotoCam(&fotoReconocimiento);
}

void ReconociendoManager1::SetGrupoPhotoMode(int mode)
{
    PhotoManager* photos = PhotoManager::instance;
    if (photos && mode == 1)
        photos->TakePhotoGallery(&fotoGrupo);
    else if (photos && mode == 0)
        photos->TakePhotoCam(&fotoGrupo);
    EnablePhotoEdit(false);
}

void ReconociendoManager1::EnableClearPhotoItems()
{
    // `fotoAdjuntaFin` is set here as soon as a picture arrives, and `Confirmar` works it out
    // again from the texture itself.
    deletePic = true;
    fotoAdjuntaFin = true;
}

void ReconociendoManager1::SetFotoEndGrupo()
{
    fotoPerfil2Grupo = true;
}

void ReconociendoManager1::ClearPhoto()
{
    deletePic = false;
    fotoAdjuntaFin = false;
    fotoReconocimiento.ClearData();
}

// Confirming.

void ReconociendoManager1::Confirmar()
{
    // Without step 1 the check runs as for an individual, with no members, no leaders and team 0.
    ReconocerManager1* one = StepOne();
    ReglasReconocer::PasoDos s;
    s.grupal = one && *one->tipoUsuario == 1;
    s.miembros = one ? int(one->Grupo().size()) : 0;
    s.conducta = *dropdownConcuctaManager.opcionOn;
    s.comentario = *comentarioText;
    s.lideres = one ? int(one->LideresIds().size()) : 0;
    s.equipoId = one ? *one->dropdownEquipo.id : 0;
    if (const QString falta = ReglasReconocer::FaltaPasoDos(s); !falta.isEmpty()) {
        aviso.Mostrar(falta, 2s);
        return;
    }
    // Settled before `Init`, so step 3 does not start from an outdated photo flag.
    fotoAdjuntaFin = !fotoReconocimiento.tex->isNull();
    if (StepThreeScreen* three = ReconScreens::stepThree)
        three->Init();
    if (ventana && pasoTres)
        ventana->Moveon(pasoTres);
    if (section)
        section->ChangeSeccion(4);
}

// Clearing.

void ReconociendoManager1::ResetParametros()
{
    Reset();
}

Routine ReconociendoManager1::Reset()
{
    // Clearing starts half a second after the call, so the form keeps its contents until then, and
    // anything entered during the wait is wiped as well.
    co_await Wait(0.5s);
    ClearPhoto();
    comentarioInput = QString();
    comentarioText = QString(u"Argumento"_qs);
    // The counter is worked out from `comentarioInput`, so it is refreshed after the input has
    // been emptied.
    EditComentario();
    fotoReconocimiento.SetData(QImage(), false);
    fotoGrupo.SetData(QImage(), false);
    fotoPerfil2Grupo = false;
    m_jefes.clear();
    ClearParticipantes();
    DesactivarDropdown();
    // The group itself belongs to step 1, so emptying the participants here is not enough; its own
    // list has to be cleared too.
    if (ReconocerManager1* one = StepOne())
        one->BorrarListaGrupo();
}

} // namespace Reco
