/*
 * Takes an article from the filled form to the server, with publishState recording how far it has
 * got. PublicarArticulo checks the draft and opens the confirmation panel, PublishStatus moves the
 * panel between its states, and Publicar posts the form and calls PublishStatus again with 2 or 4.
 * The upload starts only from state 0, so the panel has to be open and unanswered when the seller
 * confirms.
 */
#include "social/market/BazarPublishArticle.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Clock.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "social/market/BazarReglas.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBazar)

BazarPublishArticle::BazarPublishArticle(Host* manager, QObject* parent)
    : BazarFormulario(manager, parent)
{
}

void BazarPublishArticle::ResetValues()
{
    ChangeCategoria(1);
    titulo = QString();
    descripcion = QString();
    cantidadText = QString();
    valorText = QString();
    valor = 0;
    ClearFotos();
}

void BazarPublishArticle::PublicarArticulo()
{
    BazarReglas::Draft draft;
    draft.categoria = *categoria;
    draft.titulo = *titulo;
    draft.descripcion = *descripcion;
    draft.cantidad = *cantidadText;
    draft.valor = *valorText;
    // Only slot 0 satisfies the photo rule: pictures placed just in slots 1 to 3 still bring up
    // the message.
    draft.hasFirstPhoto = !foto0.tex->isNull();
    const QString problem = BazarReglas::Validate(draft);
    if (!problem.isEmpty()) {
        m_manager->Warn(problem);
        return;
    }
    // A price typed and published without leaving the field is read as it stands.
    ValorArticulo();
    PublishStatus(0);
}

void BazarPublishArticle::StopTweens()
{
    // The pointers are QPointers, so a tween that has been destroyed reads as null here and is
    // skipped.
    if (m_alpha)
        m_alpha->Stop();
    if (m_scale)
        m_scale->Stop();
}

void BazarPublishArticle::PublishStatus(int s)
{
    switch (s) {
    case 0:
        // A closing animation may still be running; left alone, it would go on writing panelAlpha
        // and panelScale against the two tweens started below.
        StopTweens();
        publishState = 0;
        tituloPanelPublicar = QStringLiteral("¿Estás seguro que deseas publicar este artículo?");
        panelActive = true;
        m_alpha = Tween::Run(this, *panelAlpha, 1, 0.3s, Curve::OutSine, [this](double a) { panelAlpha = a; });
        m_scale = Tween::Run(this, *panelScale, 1, 0.3s, Curve::Spring, [this](double v) { panelScale = v; });
        statusGroup = 0;
        break;
    case 1:
        // Confirming counts only while the question is showing. A second tap finds state 1 and
        // returns, so the article is not posted twice.
        if (*publishState != 0)
            return;
        publishState = 1;
        tituloPanelPublicar = QStringLiteral("Publicando artículo \n espere un momento...");
        statusGroup = 1;
        Publicar();
        break;
    case 2:
        publishState = 2;
        loadingPublishOn = false;
        tituloPanelPublicar = QStringLiteral("¡Tu artículo fue publicado con éxito!");
        statusGroup = 2;
        break;
    case 4:
        publishState = 4;
        loadingPublishOn = false;
        tituloPanelPublicar = QStringLiteral("Ha ocurrido un problema\nInténtelo nuevamente");
        statusGroup = 2;
        break;
    case 3:
        m_manager->ChangeMode(0);
        Hide();
        // The wait matches the 0.5 s that Hide gives the shrinking panel before the screen goes
        // back.
        Clock::After(0.5s, this, [this] { m_manager->BackButton(); });
        break;
    case -1:
        Hide();
        break;
    default:
        break;
    }
}

void BazarPublishArticle::Hide()
{
    StopTweens();
    // The state turns to -1 at once, while panelActive stays true until the callback of the fade
    // clears it. A late confirm during the animation is therefore ignored.
    publishState = -1;
    m_scale = Tween::Run(this, *panelScale, 0, 0.5s, Curve::InBack, [this](double v) { panelScale = v; });
    m_alpha = Tween::Run(
        this, *panelAlpha, 0, 0.3s, Curve::OutSine, [this](double a) { panelAlpha = a; },
        [this] { panelActive = false; }, 0.3s);
}

Routine BazarPublishArticle::Publicar()
{
    loadingPublishOn = true;
    cantidad = BazarReglas::WholeNumber(*cantidadText).value_or(0);
    Form form{{"id_usuario", ProfileManager::GetID()},
              {"id_categoria", *categoria},
              {"nombre", *titulo},
              {"descripcion", *descripcion},
              {"valor", valor},
              {"cantidad", cantidad}};
    int number = 0;
    for (int i = 0; i < 4; ++i) {
        const QImage picture = *Foto(i)->tex;
        if (picture.isNull())
            continue;
        // The number advances only for filled slots, so names have no gaps: photos in slots 0 and
        // 2 go out as image1 and image2.
        form.add(QStringLiteral("image%1").arg(++number),
                 DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(picture, 80)));
    }
    const QByteArray body = form.encoded();
    const Reply reply = co_await Http::Post(PhpManager::GetBazarService(3), body);
    Log::Reply(lcBazar, u"Publish: ", reply.body);
    // A reply that arrives can still be a refusal: the text "sin producto" in it is treated like a
    // failed request.
    if (reply.failed() || reply.text().contains(QStringLiteral("sin producto"))) {
        PublishStatus(4);
        co_return;
    }
    PublishStatus(2);
    m_manager->ResetProductos(true);
}
