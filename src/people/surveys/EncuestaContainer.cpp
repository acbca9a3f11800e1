/*
 * Moves one question in or out by sliding the container's panel, with a single tween that both
 * directions share. SetEnter picks the view for the question kind and fills it; SetExit hides that
 * view and the panel only when the slide has ended, then emits Exited.
 */
#include "people/surveys/EncuestaContainer.h"

#include "people/common/PeopleLog.h"

EncuestaContainer::EncuestaContainer(QObject* parent)
    : QObject(parent)
{
}

EncuestaContainer::~EncuestaContainer() = default;

EncuestaBase& EncuestaContainer::View(int type)
{
    return const_cast<EncuestaBase&>(std::as_const(*this).View(type));
}

const EncuestaBase& EncuestaContainer::View(int type) const
{
    switch (type) {
    case 1:
        return toggle;
    case 2:
        return multi;
    default:
        return input;
    }
}

void EncuestaContainer::Init(double offset)
{
    if (m_slide)
        m_slide->Stop();
    offsetX = offset;
    EnableLockEnd(false);
    panel.Init(offset);
    for (EncuestaBase* view :
         {static_cast<EncuestaBase*>(&input), static_cast<EncuestaBase*>(&toggle), static_cast<EncuestaBase*>(&multi)})
        view->Init(offset);
}

void EncuestaContainer::SetEnter(int dir, int type, const EncuestaObject::EncuestaStepData& question, bool canInit,
                                 bool atStart)
{
    // A slide left running would go on writing the offset, and the end of an exit would hide the
    // question that is being shown.
    if (m_slide)
        m_slide->Stop();
    EnableLockEnd(false);
    // With `offsetX` 1080, `dir` 1 enters from 1080 and `dir` -1 from -1080; SetExit mirrors this,
    // so twins given the same `dir` move together.
    panel.SetOffset(atStart ? 0 : offsetX * dir, 1);
    currentType = type;
    qCDebug(lcPeople).noquote() << "currentType: " + QString::number(type);
    for (int t = 0; t < 3; ++t)
        View(t).EnableQuestion(t == type);
    View(type).SetData(question, canInit);
    panel.EnableCanvas(true);
    panel.EnableCanvasProperties(true);
    if (!atStart)
        m_slide = Tween::Run(this, *panel.minX, 0, 0.5s, Curve::OutSine, [this](double x) { panel.SetOffset(x, 1); });
}

void EncuestaContainer::SetExit(int dir)
{
    if (m_slide)
        m_slide->Stop();
    panel.EnableCanvasProperties(false);
    m_slide = Tween::Run(
        this, *panel.minX, -offsetX * dir, 0.5s, Curve::OutSine, [this](double x) { panel.SetOffset(x, 1); },
        [this] {
            View(*currentType).EnableQuestion(false);
            panel.EnableCanvas(false);
            Q_EMIT Exited();
        });
}
