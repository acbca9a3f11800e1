#pragma once

#include "engine/State.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Reco {

/// One option row of a selector, held by value.
struct DropdownItem {
    DropdownItem(int id_ = 0, QString titulo_ = {}, int idItem_ = -1, QString idString_ = {})
        : id(id_)
        , titulo(std::move(titulo_))
        , idString(std::move(idString_))
        , idItem(idItem_)
    {
    }
    int id = 0;
    QString titulo;
    QString idString;
    /// The value colour index; -1 when taking it tints nothing.
    int idItem = -1;
    int id_modalidad_conducta = 0;
};

/// One accordion selector of the giving screens: a header that opens a panel of options and closes again when
/// one is taken. Its options are values: a tap hands the selector a copy of the option, so a reaction that
/// rebuilds or clears the options cannot pull the tapped one from under it.
class DropdownManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A selector belongs to its screen")
    /// The panel is open.
    STATE(bool, isOn, false)
    /// An option has been taken (a clear to option 0 counts too).
    STATE(bool, opcionOn, false)
    /// The taken option's id; 0 when none or after a clear.
    STATE(int, id, 0)
    /// The header in the programme's markup.
    STATE(QString, tituloText)
    /// Behaviour selectors: the taken option's behaviour-modality id.
    STATE(int, id_modalidad_conducta, 0)
    /// The text id of the last option that carried one.
    STATE(QString, idString)
    /// The selector is on its screen.
    STATE(bool, shown, true)
    /// The options as the view lists them: `titulo`, `id`.
    STATE(QVariantList, opciones)

public:
    /// What an option does besides being taken.
    enum class Tipo { modalid, equipo, valor, poder, conducta, gerencia, empresa };

    DropdownManager(int ID, QString titulo1, QString titulo2, Tipo tipo, QObject* parent);

    /// The number reported to step 1 with every choice.
    const int ID;
    /// Placeholder title, closed and unanswered; `titulo2` while open and unanswered.
    QString titulo1;
    QString titulo2;
    const Tipo tipo;
    DropdownManager* nextDropdown = nullptr;
    DropdownManager* closeDropdown = nullptr;

    /// Step 1's reaction to every choice, with `ID`.
    std::function<void(int)> reportar;
    /// What the option's kind does when it is taken, before the selector takes it.
    std::function<void(const DropdownItem&)> alTomar;

    void SetOptions(QList<DropdownItem> options);
    const QList<DropdownItem>& Options() const { return m_options; }
    bool HasOptions() const { return !m_options.isEmpty(); }

    /// Answered with a real option: a clear to option 0 does not count.
    bool Elegido() const { return *opcionOn && *id != 0; }

    Q_INVOKABLE void Init();
    /// The header tap: opens or closes.
    Q_INVOKABLE void Seleccionar();
    Q_INVOKABLE void MoveOff();
    /// Takes an option; option id 0 clears the selector to its bold placeholder, still answered.
    Q_INVOKABLE void Opcion(int idItem, const QString& tituloItem);
    /// The option at `index` was switched on (or off): the option row's own handling.
    Q_INVOKABLE void Activar(int index, bool on = true);
    /// Takes the option whose id is `idItem`, as a tap on its row would; nothing when there is none.
    void ActivarId(int idItem);
    /// Loses the choice and shows the placeholder, without reporting it.
    void Limpiar();

private:
    QList<DropdownItem> m_options;
};

} // namespace Reco
