/*
 * Publishes templates as rows with at most one marked, and hands the marked id to the host on
 * confirm. Rows are repainted before the confirm is judged, because the confirm depends on whether
 * painting found the id.
 */
#include "equipment/epp/PlantillasEPP.h"

#include "engine/Log.h"
#include "equipment/epp/EPPHost.h"

#include <QVariantMap>

VELUNDA_LOG_CATEGORY(lcEppPlantillas, "equipment.epp.templates")

using namespace EPPObject;

PlantillasEPP::PlantillasEPP(EPPHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void PlantillasEPP::SetData(const Templates& plantilla, bool isJefes)
{
    isJefe = isJefes;
    CrearListaPlantillas(plantilla);
}

void PlantillasEPP::CrearListaPlantillas(const Templates& plantilla)
{
    m_templates = plantilla;
    m_chosen = -1;
    Paint(-1);
    Checking();
}

void PlantillasEPP::Paint(int selectedId)
{
    QVariantList rows;
    bool painted = false;
    for (const Template& t : m_templates.templates) {
        // If ids repeat, only the first matching row is marked.
        const bool chosen = !painted && t.id_template == selectedId;
        painted = painted || chosen;
        rows.append(QVariantMap{{"id", t.id_template},
                                {"titulo", t.nombre_template},
                                {"descripcion", t.descripcion},
                                {"selected", chosen}});
    }
    // An id that no template has ends as -1, which keeps the confirm off although idSelected holds
    // it.
    m_chosen = painted ? selectedId : -1;
    plantillas = rows;
}

void PlantillasEPP::SeleccionarPlantilla(int id)
{
    idSelected = id;
    qCDebug(lcEppPlantillas) << "plantilla seleccionada " << id;
    Paint(id);
    Checking();
}

void PlantillasEPP::Checking()
{
    confirm = m_chosen != -1;
}

void PlantillasEPP::Confirmar()
{
    if (!*confirm)
        return;
    // Lowered before the host is called, so a repeated confirm returns above until the flag is
    // raised again.
    confirm = false;
    if (m_host)
        m_host->TemplateChosen(idSelected);
}
