#pragma once

#include "core/photo/PhotoItem.h"
#include "core/ui/Pooler.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"
#include "logistics/lodging/NuevaSoliP1.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// The new-request wizard of the lodging section: contact and location (step 1), a service category (step 2),
/// its alternatives with a detail text and photos (step 3), a summary that can still be corrected (step 4), and
/// the send, which shows the code of the new request.
class NuevaSolicitud : public QObject, private NuevaSoliP1::Wizard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lodging section")
    /// First, so that the panels below are given it.
    HoteleriaHost* m_host;

    /// The step shown, 1 to 4.
    STATE(int, step, 1)
    /// Bumped each time the step shown goes back to its top.
    STATE(int, scrollTop, 0)
    OWNED(NuevaSoliP1, parte1, m_host, this)

    // Step 2: the catalogue's category names, by position.
    STATE(QStringList, categorias)

    // Step 3.
    /// The heading shown: the category's id less one; -1 none.
    STATE(int, titular, -1)
    /// Rows {texto, selected, hasInput, input}, changed in place so that a field typed into keeps its focus.
    OWNED(Pooler, alternativas)
    STATE(bool, sigButton, false)
    INPUT(QString, detalleInput)
    OWNED(PhotoItem, imagen0)
    OWNED(PhotoItem, imagen1)
    OWNED(PhotoItem, imagen2)

    // Step 4: the summary.
    STATE(QString, nombre)
    STATE(QString, telefono)
    STATE(QString, correo)
    STATE(QString, turno)
    STATE(QString, team)
    STATE(QString, pabellon)
    STATE(QString, habitacion)
    STATE(QString, ubicacionCama)
    STATE(QString, ubicacionCloset)
    STATE(QString, tipoSoli)
    /// The bullet list of the chosen alternatives, in the app's markup.
    STATE(QString, listaSoli)
    STATE(QString, detalleSoli)
    STATE(bool, parentDetalle, false)
    STATE(QString, telefonoUsuario)
    STATE(QString, correoUsuario)
    /// The location editor of the summary is open.
    STATE(bool, editorAbierto, false)

    // The send.
    STATE(bool, exitoAnim, false)
    STATE(bool, falloAnim, false)
    STATE(QString, textoCodigo)

public:
    explicit NuevaSolicitud(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    /// The request being built.
    QN::Hoteleria::GuardarNuevaSolicitud nuevaSolicitud;
    QN::Hoteleria::CodigoSolicitud codigoNuevaSoliExito;
    QN::Hoteleria::Servicios servicios;
    QN::Hoteleria::CategoriaServicio servicioSeleccionado;

    /// Opens the wizard on step 1 and loads everything anew.
    Q_INVOKABLE void IniciarNuevaSolicitud();
    /// Shows another step; the steps' own controls call it.
    Q_INVOKABLE void MostrarPaso(int n);
    /// The step shown goes back to its top.
    void ResetScrollBar();

    // Step 2.
    Q_INVOKABLE void CargarServicios();
    Q_INVOKABLE void PegarServicioPreguntas(int index);
    Q_INVOKABLE void SetTipoSoliText(const QString& text);

    // Step 3.
    void PegarTodo(const QN::Hoteleria::CategoriaServicio& data);
    void LimpiarAlternativas();
    Q_INVOKABLE void Clickeado(int index);
    Q_INVOKABLE void Editado(int index, const QString& text);
    void TriggerSigBoton();
    Q_INVOKABLE void GuardarAlternativasMarcadas();
    /// A photo slot's tap: the photo-source chooser for it.
    Q_INVOKABLE void ElegirFoto(int slot);
    Q_INVOKABLE void QuitarFoto(int slot);
    QList<PhotoItem*> imagenes();

    // Step 4.
    void PasteData() override;
    /// The summary takes step 1's e-mail, or its phone, after one was saved there.
    void PasteCorreo() override;
    void PasteTelefono() override;
    QN::Hoteleria::GuardarNuevaSolicitud& Solicitud() override { return nuevaSolicitud; }
    void PegarServicioPuntos();
    Q_INVOKABLE void AbrirEditor(bool open);
    /// The location editor's save control.
    Q_INVOKABLE void GuardarEdicion();
    void PasteDataFromEdicion();

    // The send.
    Q_INVOKABLE void EnviarNuevaSolicitud();
    Q_INVOKABLE void CerrarResultado();

    /// The app's markup as the HTML that a rich text shows.
    Q_INVOKABLE QString Styled(const QString& markup, double baseSize) const;
    /// The line of one chosen alternative in a summary.
    static QString Punto(const QString& name);

private:
    Routine ObtenerSolicitudDetalleFinalizada();
    Routine SubirSolicitud();
    void Resultado(bool ok);
};
