/*
 * Loads the size chart and keeps its buttons and measurement texts in step with the chosen size.
 * LoadTallas fixes the gender and starts GetTallas, whose reply goes through SetTallas to build
 * the buttons and then the first texts. A choice arrives at OpenInfo, which changes the texts and
 * then the active button. The hombre flag selects both the chart that Tabla reads and the texts
 * that SetTextos writes, so it has to be set before either runs.
 */
#include "equipment/clothing/TallasRopa.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "equipment/clothing/RopaReglas.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcRopa)

using namespace RopaObject;

namespace {

const QList<TallasNumero>* Filas(const Tallas& tabla, int kind)
{
    switch (kind) {
    case TallasRopa::Numero:
        return &tabla.tallas_numero;
    case TallasRopa::Letra:
        return &tabla.tallas_letra;
    case TallasRopa::Chaqueta:
        return &tabla.tallas_chaquetas;
    case TallasRopa::MicroPolar:
        return &tabla.tallas_micropolar;
    default:
        return nullptr;
    }
}

} // namespace

TallasRopa::TallasRopa(QQuickItem* parent)
    : Component(parent)
{
}

TallasRopa::~TallasRopa() = default;

void TallasRopa::OnCreated()
{
    instance = this;
}

void TallasRopa::LoadTallas()
{
    // One request at a time; a second call could otherwise change hombre while the first reply is
    // awaited.
    if (*isLoading)
        return;
    // Any value but "M" takes the women's chart.
    hombre = ProfileManager::GetGenero() == QStringLiteral("M");
    qCDebug(lcRopa) << (*hombre ? "es hombre" : "es mujer");
    GetTallas();
}

Routine TallasRopa::GetTallas()
{
    isLoading = true;
    const Reply reply = co_await Http::Post(PhpManager::GetRopaCorpWebService(8), QByteArray(), 15s);
    // Cleared before the reply is checked, so that a failed request can be repeated.
    isLoading = false;
    if (!reply.ok()) {
        qCWarning(lcRopa).noquote() << reply.errorText;
        co_return;
    }
    Log::Reply(lcRopa, u"Tallas: ", reply.body);
    if (!SetTallas(reply.text()))
        qCWarning(lcRopa) << "size chart unreadable";
}

bool TallasRopa::SetTallas(const QString& json)
{
    const std::optional<TallasSolicitud> read = Json::Read<TallasSolicitud>(json);
    // An unreadable reply leaves the previous chart, buttons and texts in place.
    if (!read)
        return false;
    tallas = *read;
    CrearBotones();
    SetValoresPrincipales();
    return true;
}

const Tallas* TallasRopa::Tabla() const
{
    const int entry = *hombre ? 0 : 1;
    return entry < tallas.tallas.size() ? &tallas.tallas[entry] : nullptr;
}

void TallasRopa::CrearBotones()
{
    QVariantList kinds[4];
    if (const Tallas* tabla = Tabla())
        for (int kind = Numero; kind <= MicroPolar; ++kind) {
            const QList<TallasNumero>& filas = *Filas(*tabla, kind);
            if (filas.isEmpty())
                continue;
            // The first row's entries name the sizes for the whole kind, and only the first number
            // size starts active.
            for (const TallasLetras& entry : filas.first().tallas)
                kinds[kind].append(QVariantMap{
                    {"id", entry.id}, {"nombre", entry.nombre}, {"activo", kind == Numero && kinds[kind].isEmpty()}});
        }
    botonesNumero = kinds[Numero];
    botonesLetras = kinds[Letra];
    botonesChaquetas = kinds[Chaqueta];
    botonesMicroPolar = kinds[MicroPolar];
    OpenTalla();
}

void TallasRopa::SetTextos(const QStringList& t)
{
    if (*hombre)
        tallasHombre = t;
    else
        tallasMujer = t;
}

void TallasRopa::SetValoresPrincipales()
{
    const Tallas* tabla = Tabla();
    if (!tabla)
        return;
    QStringList textos = Textos();
    RopaReglas::Valores(tabla->tallas_numero, 0, false, textos);
    SetTextos(textos);
}

void TallasRopa::SetValoresElegidos(int kind, int id)
{
    qCDebug(lcRopa) << id;
    const Tallas* tabla = Tabla();
    if (!tabla || !Filas(*tabla, kind))
        return;
    QStringList textos = Textos();
    // Jacket and micropolar rows without entries lose their text, so no value of an earlier size
    // stays there.
    RopaReglas::Valores(*Filas(*tabla, kind), id, kind == Chaqueta || kind == MicroPolar, textos);
    SetTextos(textos);
}

void TallasRopa::DesactivarBotones(int kind, int id)
{
    qCDebug(lcRopa).noquote() << "desactivando " + QString::number(id);
    // Indexed by kind, so the order must follow the enum from Numero to MicroPolar.
    State<QVariantList>* lists[4] = {&botonesNumero, &botonesLetras, &botonesChaquetas, &botonesMicroPolar};
    for (int k = Numero; k <= MicroPolar; ++k)
        lists[k]->Edit([&](QVariantList& buttons) {
            for (QVariant& b : buttons) {
                QVariantMap m = b.toMap();
                // Kind and id are both compared, since an id alone could match a button of another
                // kind. The map is a copy, so it has to be written back into the list.
                m["activo"] = k == kind && m["id"].toInt() == id;
                b = m;
            }
        });
}

void TallasRopa::OpenInfo(int kind, int id)
{
    SetValoresElegidos(kind, id);
    DesactivarBotones(kind, id);
}
