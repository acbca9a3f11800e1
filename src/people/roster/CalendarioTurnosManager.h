#pragma once

#include "core/sections/SectionBase.h"
#include "people/roster/CalendarioTurnosObject.h"
#include "people/roster/MesesLista.h"

#include <QPointer>
#include <QVariantList>

/// The shift roster: for each shift of the site its months as strips of coloured days, in landscape, with a
/// button per shift. It neither slides in nor hides the home: it covers it with a black background of its own.
class CalendarioTurnosManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, titleYear)
    /// The shift buttons: `primera` and `segunda`, the first two letters of the name.
    STATE(QVariantList, botonesTurno)
    STATE(int, selectedTurno, -1)
    /// The strips of the shift shown: `fecha`, `ancho` (reference units) and `dias`.
    STATE(QVariantList, mesesInstanced)
    /// The same strips as the view draws them: one more each frame, under the cover, so that no frame builds
    /// a whole year of day cells.
    OWNED(MesesLista, meses)
    /// The loading cover and the modal indicator over it.
    STATE(bool, coverShown, false)
    STATE(bool, blackbackground, false)
    /// Grows each time the strips' scroll goes back to its start.
    STATE(int, scrollReset, 0)

public:
    explicit CalendarioTurnosManager(QQuickItem* parent = nullptr);
    ~CalendarioTurnosManager() override;

    static inline QPointer<CalendarioTurnosManager> instance;
    CalendarioTurnos::ReceptorDeTurnos LosTurnos;

    /// The section's own back button; the device back key does nothing here.
    Q_INVOKABLE void backToMain();
    Q_INVOKABLE void DesplegarCalendarioTurnos(int turno);
    void ForceCloseAllPanels() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    void CargandoModulo();
    void CargaModuloFinalizada();
    void SetButtonsAvailables();
    void InstanciarCalendario(int turno);
    /// Portrait, the margin bars and no black background: every way out ends here.
    void Restore();
    Routine GetTurnos();
    Routine ObtenerCalendarioFromServer();
    Routine LoadElements(int turno);
    Routine MostrarMeses();

    bool m_restored = false;
    QPointer<QObject> m_mostrando; ///< owns the strips' reveal under way
};
