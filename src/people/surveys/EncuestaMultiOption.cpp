/*
 * Turns the marks of a multiple-choice question into a comma-separated id list and back. The marks
 * live in the option slots, so several can be on at once, and each tap changes its own slot
 * without telling this view.
 */
#include "people/surveys/EncuestaMultiOption.h"

EncuestaMultiOption::EncuestaMultiOption(QObject* parent)
    : EncuestaOptions(EncuestaTogOptionOBJ::OptionType::MultiOption, parent)
{
}

EncuestaMultiOption::~EncuestaMultiOption() = default;

void EncuestaMultiOption::ConvertAnswer()
{
    // Ids come out in slot order, not in the order of the taps: slots 0 and 2 with ids 14 and 16
    // give "14,16", and no mark gives an empty string.
    QStringList ids;
    for (const EncuestaTogOptionOBJ* option : optionList) {
        if (*option->shown && *option->isTog)
            ids.append(QString::number(option->idQuestion));
    }
    answerConverted = ids.join(u',');
}

void EncuestaMultiOption::ReloadAnswer(const QString& answer)
{
    // The view may have shown another question in the same container: only this answer's marks stay.
    for (EncuestaTogOptionOBJ* option : optionList)
        option->SetTog(false);
    n.clear();
    for (const QString& piece : answer.split(u',', Qt::SkipEmptyParts))
        n.append(piece.toInt());
    // An id that no shown slot carries is dropped without a mark.
    for (const int id : n) {
        if (const int slot = FindOption(id); slot >= 0)
            optionList[slot]->SetTog(true);
    }
}

bool EncuestaMultiOption::CheckIfHasAnswers() const
{
    for (const EncuestaTogOptionOBJ* option : optionList) {
        if (*option->shown && *option->isTog)
            return true;
    }
    return false;
}
