#pragma once

#include "engine/State.h"
#include "engine/Tween.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AutoevaluacionButton;

/// One question of the health self-assessment: its answer buttons (one choice or several), an optional text
/// input that one button or any answer opens, and the rule that says whether the question is answered well.
class AutoevaluacionInfoArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question belongs to its form")
    Q_PROPERTY(QList<QObject*> buttons READ Buttons CONSTANT)
    Q_PROPERTY(bool isToggle MEMBER isToggle CONSTANT)
    STATE(QString, title)
    /// 1 while the title shows red after a failed check, fading back to 0.
    STATE(double, titleAlert, 0)
    /// The marker of a missing answer.
    STATE(bool, invalidShown, false)
    STATE(bool, hasInput, false)
    STATE(QString, inputPlaceholder)
    STATE(QString, input)
    STATE(bool, inputInteractable, false)
    /// The input's background in the missing colour.
    STATE(bool, inputMissing, false)

public:
    struct Setup {
        QString title;
        QStringList buttons;
        bool isToggle = false;   ///< any number of buttons may be on
        int inputButton = -1;    ///< the button that opens the input
        bool canBeEmpty = false; ///< the question may stay unanswered
        bool forceInput = false; ///< the input opens with any answer (several choices)
        QString inputPlaceholder;
    };

    AutoevaluacionInfoArea(const Setup& setup, QObject* parent);
    ~AutoevaluacionInfoArea() override;

    QList<AutoevaluacionButton*> buttons;
    int currentButton = -1;
    int inputButton = -1;
    bool isToggle = false;
    bool canUseInput = false;
    bool canBeEmpty = false;
    bool forceInput = false;

    /// What the user types into the input.
    Q_INVOKABLE void Edit(const QString& text) { input = text; }
    /// A button was switched on (its place) or off (-1).
    void SelectButton(int id);
    /// The 1-based places of the buttons on, joined by ","; or the chosen place, 0 for none.
    QString ToggleResult() const;
    /// The input's text when it may be used, else empty.
    QString GetInput() const;
    /// Checks the answer and marks it when it is missing.
    bool IsValid();
    void ResetValues();
    QList<QObject*> Buttons() const;

private:
    bool AnyOn() const;
    QPointer<Tween> m_alert;
};
