#pragma once

#include "engine/State.h"
#include "equipment/epp/EPPObject.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class EPPHost;

/// The template picker: one row per template, one of them chosen, and a confirm that hands the chosen template
/// to the open request wizard.
class PlantillasEPP : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// Rows {id, titulo, descripcion, selected}.
    STATE(QVariantList, plantillas)
    STATE(bool, confirm, false)

public:
    explicit PlantillasEPP(EPPHost* host = nullptr, QObject* parent = nullptr);

    int idSelected = 0;
    bool isJefe = false;

    void SetData(const EPPObject::Templates& plantilla, bool isJefes);
    void CrearListaPlantillas(const EPPObject::Templates& plantilla);
    Q_INVOKABLE void SeleccionarPlantilla(int id);
    Q_INVOKABLE void Confirmar();
    void ResetConfirm(bool interactable) { confirm = interactable; }

private:
    void Paint(int selectedId);
    void Checking();

    EPPObject::Templates m_templates;
    int m_chosen = -1;
    EPPHost* m_host;
};
