#pragma once

#include "core/input/DropdownEvent.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "people/challenge/DesafioAusToggleGroup.h"
#include "people/challenge/DesafioObject.h"
#include "people/common/PeopleRows.h"

#include <QPointer>

/// The austerity challenge: the people in charge as contact cards, and an eight-step form that proposes a saving
/// initiative (title and description, area, value, impact, two ratings, a comment) and sends it.
class DesafioAusQnManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// The contact cards: `nombre`, `cargo`, `email`, `phone`, `foto` (a picture) and `hasFoto`.
    OWNED(PeopleRows, contactos,
          QStringList{u"nombre"_qs, u"cargo"_qs, u"email"_qs, u"phone"_qs, u"foto"_qs, u"hasFoto"_qs})
    OWNED(GenericPanel, desafioPanel)
    OWNED(GenericPanel, mesaPanel)
    STATE(double, mainListAlpha, 1)
    STATE(bool, isDesafio, false)
    /// The step shown; -1 before the form first opens.
    STATE(int, idPanel, -1)
    /// The step buttons that take taps: the first, and every step reached.
    STATE(QList<bool>, stepReached)
    STATE(bool, nextEnabled, false)
    /// Grows each time a step is shown, so that the form scrolls back to its top.
    STATE(int, formScrollReset, 0)
    STATE(QString, iniciativaTitulo)
    STATE(QString, iniciativaDesc)
    STATE(QString, valorDesc)
    STATE(QString, impactoDesc)
    STATE(QString, auxDesc)
    OWNED(DropdownEvent, areaDrop)
    OWNED(DropdownEvent, valorDrop)
    OWNED(DesafioAusToggleGroup, impactoToggle, 5)
    OWNED(DesafioAusToggleGroup, dificultadToggle, 5)

public:
    explicit DesafioAusQnManager(QQuickItem* parent = nullptr);
    ~DesafioAusQnManager() override;

    static inline QPointer<DesafioAusQnManager> instance;
    static inline const QString sceneName = QStringLiteral("DesafioAusteridadQN");
    static constexpr int steps = 8;

    DesafioObject::DesafioAusData data;
    DesafioObject::DesafioAnswersData answerData;
    bool isMesaPanelFading = false;
    bool isSending = false;

    void LoadData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json) override;

    Q_INVOKABLE void EnableDesafio(bool show);
    /// A step button.
    Q_INVOKABLE void SetPanel(int step);
    /// The next button.
    Q_INVOKABLE void SetPanel();
    /// What the user typed into the input of that field (0, 1, 4, 5, 8).
    Q_INVOKABLE void Edit(int field, const QString& text);
    Q_INVOKABLE void SetDato(int field);
    void CheckStepState();
    /// The send button of the last step.
    Q_INVOKABLE void SetFormulario();
    Q_INVOKABLE void EnablePanelMesaAyuda(bool show);
    Q_INVOKABLE void OpenPhone(int row);
    Q_INVOKABLE void OpenMail(int row);
    /// The fields posted, in order.
    Form FormData() const;

    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ResetWidgets();
    Routine LoadPhoto(int row, QString url);
    Routine ShowAfterLayout();
    Routine Send(Form form);

    QPointer<Tween> m_slide;
    QPointer<Tween> m_fade;
    QMetaObject::Connection m_profileCheck;
    QList<QMetaObject::Connection> m_widgets;
};
