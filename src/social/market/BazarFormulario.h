#pragma once

#include "core/input/ContadorCaracteresInput.h"
#include "core/photo/PhotoItem.h"
#include "core/ui/GenericPanel.h"
#include "engine/State.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What the publish and the edit forms share: the category buttons, title and description with their counters,
/// units, the price field that groups its thousands with dots, and four photo slots.
class BazarFormulario : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each form derives its own")
    /// The chosen category, 1..6; -1 for none.
    STATE(int, categoria, -1)
    INPUT(QString, titulo)
    INPUT(QString, descripcion)
    INPUT(QString, cantidadText)
    INPUT(QString, valorText)
    DERIVED(QString, tituloCount, ContadorCaracteresInput::Texto(*titulo, tituloLimit))
    DERIVED(QString, descripcionCount, ContadorCaracteresInput::Texto(*descripcion, descripcionLimit))
    OWNED(PhotoItem, foto0)
    OWNED(PhotoItem, foto1)
    OWNED(PhotoItem, foto2)
    OWNED(PhotoItem, foto3)
    /// The older photo-source panel of the form.
    OWNED(GenericPanel, panelCargarFoto, GenericPanel::Y)
    STATE(double, cargarFotoY, -402)

public:
    /// What the marketplace section does for its publish and edit forms.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void ShowLoading(bool on) = 0;
        virtual void Warn(const QString& text) = 0;
        /// Reloads the catalogue (`reload`) or only empties it.
        virtual void ResetProductos(bool reload) = 0;
        virtual void ShowPanelPublicacion(int which) = 0;
        virtual void EnableEditPanel(bool tog) = 0;
        /// The photo-source chooser for a slot.
        virtual void EnablePhoto(bool tog, PhotoItem* slot) = 0;
        virtual void ChangeMode(int m) = 0;
        virtual void BackButton() = 0;

        /// The warning of a failed request.
        static inline const QString warnText = QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente.");
    };

    BazarFormulario(Host* manager, QObject* parent);

    static constexpr int tituloLimit = 40;
    static constexpr int descripcionLimit = 300;
    Q_PROPERTY(int tituloMax MEMBER m_tituloMax CONSTANT)
    Q_PROPERTY(int descripcionMax MEMBER m_descripcionMax CONSTANT)

    /// Category button `n` (1..6) chosen.
    Q_INVOKABLE void ChangeCategoria(int n) { categoria = n; }
    /// The price field selected: its grouping dots go, for typing.
    Q_INVOKABLE void InitValorArticulo();
    /// The price field done: read as a whole number and written back grouped with dots.
    Q_INVOKABLE void ValorArticulo();
    /// A photo slot (0..3) tapped: the shared photo-source panel opens for it.
    Q_INVOKABLE void SetImage(int slot);
    /// The older photo-source handlers: the camera (0) or the gallery for slot `idImagen`.
    Q_INVOKABLE void GetImagenFoto(int tipo);
    Q_INVOKABLE void ClosePanelFoto();

    PhotoItem* Foto(int slot);
    /// Empties every photo slot.
    void ClearFotos();

    /// The price as read from the field.
    qint64 valor = 0;
    /// Slot of the older photo handlers; nothing changes it.
    int idImagen = 0;

protected:
    Host* m_manager;

private:
    int m_tituloMax = tituloLimit;
    int m_descripcionMax = descripcionLimit;
};
