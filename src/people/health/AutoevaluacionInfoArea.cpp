/*
 * Keeps the answer to one question and decides whether it is complete. Button taps arrive in
 * SelectButton, which records a single choice and opens or closes the text input. IsValid then
 * judges that state and marks what is missing, while ToggleResult and GetInput turn it into text.
 */
#include "people/health/AutoevaluacionInfoArea.h"

#include "people/common/PeopleLog.h"
#include "people/health/AutoevaluacionButton.h"

AutoevaluacionInfoArea::AutoevaluacionInfoArea(const Setup& setup, QObject* parent)
    : QObject(parent)
    , inputButton(setup.inputButton)
    , isToggle(setup.isToggle)
    , canBeEmpty(setup.canBeEmpty)
    , forceInput(setup.forceInput)
{
    title = setup.title;
    hasInput = setup.inputButton >= 0 || setup.forceInput;
    inputPlaceholder = setup.inputPlaceholder;
    for (int i = 0; i < setup.buttons.size(); ++i) {
        auto* button = new AutoevaluacionButton(setup.buttons[i], this, i);
        button->SetButton(false, false);
        buttons.append(button);
    }
}

AutoevaluacionInfoArea::~AutoevaluacionInfoArea() = default;

QList<QObject*> AutoevaluacionInfoArea::Buttons() const
{
    QList<QObject*> list;
    for (AutoevaluacionButton* button : buttons)
        list.append(button);
    return list;
}

bool AutoevaluacionInfoArea::AnyOn() const
{
    for (const AutoevaluacionButton* button : buttons) {
        if (*button->isOn)
            return true;
    }
    return false;
}

void AutoevaluacionInfoArea::SelectButton(int id)
{
    if (!isToggle) {
        // Switched off without touch, so the old button does not call back into this method.
        if (currentButton >= 0 && currentButton != id && currentButton < buttons.size())
            buttons[currentButton]->SetButton(false, false);
        currentButton = id;
    } else if (forceInput) {
        // The button sets isOn before it reports, so AnyOn already counts this tap.
        canUseInput = AnyOn();
    }
    invalidShown = false;
    if (*hasInput) {
        // With inputButton 3, choosing place 3 opens the input and choosing place 1 closes it. The
        // typed text stays in input, but GetInput then returns an empty string.
        if (!forceInput)
            canUseInput = id == inputButton;
        inputInteractable = canUseInput;
    }
    if (id != inputButton)
        inputMissing = false;
}

QString AutoevaluacionInfoArea::ToggleResult() const
{
    QString result;
    if (isToggle) {
        QStringList places;
        // Buttons at places 0 and 2 switched on give "1,3"; with none on the result is empty.
        for (const AutoevaluacionButton* button : buttons) {
            if (*button->isOn)
                places.append(QString::number(button->index + 1));
        }
        result = places.join(u',');
    } else {
        result = QString::number(currentButton + 1);
    }
    qCDebug(lcPeople).noquote() << QStringLiteral("ToggleResult: %1").arg(result);
    return result;
}

QString AutoevaluacionInfoArea::GetInput() const
{
    QString result = canUseInput ? *input : QString();
    qCDebug(lcPeople).noquote() << QStringLiteral("GetInput: %1").arg(result);
    return result;
}

bool AutoevaluacionInfoArea::IsValid()
{
    const bool answered = isToggle ? AnyOn() : currentButton >= 0;
    bool valid = true;
    // An unanswered question passes only with canBeEmpty; an answered one whose input is open also
    // needs text.
    if (!answered) {
        valid = canBeEmpty;
    } else if (*hasInput && canUseInput) {
        valid = !input->isEmpty();
        inputMissing = !valid;
        if (valid)
            invalidShown = false;
    }
    if (!valid) {
        invalidShown = true;
        // Ends the earlier fade, so that two tweens do not both write titleAlert.
        if (m_alert)
            m_alert->Stop();
        titleAlert = 1;
        m_alert = Tween::Run(
            this, 1, 0, 0.5s, Curve::OutSine, [this](double a) { titleAlert = a; }, {}, 6s);
    }
    return valid;
}

void AutoevaluacionInfoArea::ResetValues()
{
    currentButton = -1;
    input = QString();
    // No touch here, so SelectButton does not run and the input's flags have to be cleared by hand
    // below.
    for (AutoevaluacionButton* button : buttons)
        button->SetButton(false, false);
    canUseInput = false;
    inputInteractable = false;
    inputMissing = false;
    invalidShown = false;
}
