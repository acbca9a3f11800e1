/*
 * Holds what the question views share: the title, the parking offset of the panel and the fetching
 * of an answer, which is converted afresh by the derived view on each call.
 */
#include "people/surveys/EncuestaBase.h"

#include "people/common/PeopleLog.h"

EncuestaBase::EncuestaBase(QObject* parent)
    : QObject(parent)
{
}

EncuestaBase::~EncuestaBase() = default;

void EncuestaBase::SetData(const EncuestaObject::EncuestaStepData& question, bool canInit)
{
    Q_UNUSED(canInit)
    title = question.texto_pregunta;
}

void EncuestaBase::Init(double o)
{
    offsetY = o;
    panel.Init(o);
}

// A hidden view is parked at `offsetY`, so Init must have set that offset first.
void EncuestaBase::EnableQuestion(bool show)
{
    panel.SetOffset(show ? 0 : offsetY, 1);
    panel.EnableCanvas(show);
    panel.EnableCanvasProperties(show);
}

QString EncuestaBase::GetAnswers()
{
    ConvertAnswer();
    qCDebug(lcPeople).noquote() << "Coverted Answer: " + answerConverted;
    return answerConverted;
}
