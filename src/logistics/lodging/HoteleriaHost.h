#pragma once

#include "core/ui/PanelWarning.h"
#include "engine/Routine.h"

#include <QString>

class PhotoItem;

/// What the lodging section does for the screens and panels that it owns: its loading overlay, the closing of
/// a sub-screen, the photo-source chooser and the message pop-up.
class HoteleriaHost {
public:
    virtual ~HoteleriaHost() = default;
    /// The loading pair, which keeps no count, and the half-second sham loading.
    virtual void CargandoModulo() = 0;
    virtual void CargaModuloFinalizada() = 0;
    virtual Routine FalsoCargando() = 0;
    /// Slides the rating screen, or the new request, away.
    virtual void CerrarEvalue() = 0;
    virtual void CerrarNuevaSolicitud() = 0;
    /// The photo-source chooser for one photo slot.
    virtual void ActivarPhotoEditor(PhotoItem* target) = 0;
    /// A new query or suggestion was saved: the list of them is loaded again.
    virtual void ConsultaEnviada() = 0;

    /// The message pop-up with the error text.
    static void Warn(const QString& text)
    {
        if (GenericPanelWarning::instance)
            GenericPanelWarning::instance->SetWarning(text, true, false, false);
    }
    static inline const QString ErrorText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");
};
