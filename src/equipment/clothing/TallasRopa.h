#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/clothing/RopaObject.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

/// The size chart: a man's or a woman's figure, four rows of size buttons (number, letter, jacket and
/// micro-fleece sizes) and a column of measurements that shows the values of the size last pressed.
class TallasRopa : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The men's figure and table (gender "M"), else the women's.
    STATE(bool, hombre, false)
    STATE(bool, isOpen, false)
    /// The buttons of each kind: {id, nombre, activo}.
    STATE(QVariantList, botonesNumero)
    STATE(QVariantList, botonesLetras)
    STATE(QVariantList, botonesChaquetas)
    STATE(QVariantList, botonesMicroPolar)
    /// The measurement texts beside each figure, one per measurement row.
    STATE(QStringList, tallasHombre, QStringList(TextRows))
    STATE(QStringList, tallasMujer, QStringList(TextRows))
    /// A chart request is under way.
    STATE(bool, isLoading, false)

public:
    /// Measurement rows beside each figure.
    static constexpr int TextRows = 4;
    enum Kind { Numero, Letra, Chaqueta, MicroPolar };
    Q_ENUM(Kind)

    explicit TallasRopa(QQuickItem* parent = nullptr);
    ~TallasRopa() override;

    static inline QPointer<TallasRopa> instance;
    static TallasRopa* GetInstance() { return instance; }

    RopaObject::TallasSolicitud tallas;

    /// Picks the figure by the user's gender and asks for the chart, which opens once it has arrived.
    Q_INVOKABLE void LoadTallas();
    Q_INVOKABLE void OpenTalla() { isOpen = true; }
    Q_INVOKABLE void CloseTalla() { isOpen = false; }
    /// A size button was pressed.
    Q_INVOKABLE void OpenInfo(int kind, int id);

    /// Takes a chart reply as the request would: builds the buttons, opens the panel and shows the first
    /// number size. False when the reply is unreadable.
    bool SetTallas(const QString& json);

protected:
    void OnCreated() override;

private:
    Routine GetTallas();
    void CrearBotones();
    void SetValoresPrincipales();
    /// The measurements of size `id` of one kind into the texts; one kind parameter serves all four kinds.
    void SetValoresElegidos(int kind, int id);
    /// Marks the pressed size of that kind and unmarks every other button.
    void DesactivarBotones(int kind, int id);
    const RopaObject::Tallas* Tabla() const;
    QStringList Textos() const { return *hombre ? *tallasHombre : *tallasMujer; }
    void SetTextos(const QStringList& t);
};
