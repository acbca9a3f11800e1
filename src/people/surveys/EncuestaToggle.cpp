/*
 * Keeps a single choice through one slot index, which must agree with the marks in the option
 * slots. A tap reaches OnTog after the option has marked itself; refilling and reloading adjust
 * the index and the marks together.
 */
#include "people/surveys/EncuestaToggle.h"

#include "people/common/PeopleLog.h"

EncuestaToggle::EncuestaToggle(QObject* parent)
    : EncuestaOptions(EncuestaTogOptionOBJ::OptionType::Toggle, parent)
{
}

EncuestaToggle::~EncuestaToggle() = default;

void EncuestaToggle::SetData(const EncuestaObject::EncuestaStepData& question, bool canInit)
{
    if (canInit)
        currentOption = -1;
    EncuestaOptions::SetData(question, canInit);
    // Without `canInit` the old choice is kept, but the new question may have fewer alternatives.
    // A choice in slot 4 is dropped when only three slots remain shown, as the base has already
    // cleared its mark.
    if (currentOption >= 0 && !*optionList[currentOption]->shown)
        currentOption = -1;
}

void EncuestaToggle::OnTog(int index)
{
    if (currentOption >= 0 && currentOption != index)
        optionList[currentOption]->SetTog(false);
    currentOption = index;
}

void EncuestaToggle::ConvertAnswer()
{
    answerConverted = currentOption >= 0 ? QString::number(optionList[currentOption]->idQuestion) : QString();
}

void EncuestaToggle::ReloadAnswer(const QString& answer)
{
    if (currentOption >= 0)
        optionList[currentOption]->SetTog(false);
    // Text that is not a number reads as 0, which marks nothing unless a shown alternative has id
    // 0.
    const int id = answer.toInt();
    qCDebug(lcPeople) << "Reload answer:" << id;
    currentOption = FindOption(id);
    if (currentOption >= 0)
        optionList[currentOption]->SetTog(true);
}
