/*
 * Keeps the text and its counter in step: typing, clearing and reloading a stored answer all go
 * through SetText.
 */
#include "people/surveys/EncuestaInput.h"

EncuestaInput::EncuestaInput(QObject* parent)
    : EncuestaBase(parent)
{
}

EncuestaInput::~EncuestaInput() = default;

void EncuestaInput::SetData(const EncuestaObject::EncuestaStepData& question, bool canInit)
{
    EncuestaBase::SetData(question, canInit);
    if (canInit)
        SetText(QString());
}

void EncuestaInput::SetText(const QString& value)
{
    text = value;
    // size() counts UTF-16 units, so one emoji can add 2.
    counterText = QString::number(value.size());
}
