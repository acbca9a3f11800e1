/*
 * Builds a fixed set of option slots once and refills them for each question, so the option
 * objects and their order stay the same for the view's whole life. The slots are children of this
 * object and report back to it.
 */
#include "people/surveys/EncuestaOptions.h"

EncuestaOptions::EncuestaOptions(EncuestaTogOptionOBJ::OptionType type, QObject* parent)
    : EncuestaBase(parent)
{
    for (int i = 0; i < Slots; ++i) {
        auto* option = new EncuestaTogOptionOBJ(type, this);
        option->SetEncuesta(this);
        option->id = i;
        optionList.append(option);
    }
}

EncuestaOptions::~EncuestaOptions() = default;

void EncuestaOptions::SetData(const EncuestaObject::EncuestaStepData& question, bool canInit)
{
    EncuestaBase::SetData(question, canInit);
    const auto& alternativas = question.alternativas;
    // With three alternatives, slots 0 to 2 are filled and 3 to 7 hidden; with ten, the last two
    // get no slot.
    for (int a = 0; a < optionList.size(); ++a) {
        EncuestaTogOptionOBJ* option = optionList[a];
        if (a < alternativas.size()) {
            option->SetData(a, alternativas[a].id_alternativa, alternativas[a].texto, canInit);
            option->shown = true;
        } else {
            // A hidden slot keeps no mark, so that it can neither count nor be sent.
            option->Init();
            option->shown = false;
        }
    }
}

QList<QObject*> EncuestaOptions::Options() const
{
    QList<QObject*> options;
    for (EncuestaTogOptionOBJ* option : optionList)
        options.append(option);
    return options;
}

int EncuestaOptions::FindOption(int id) const
{
    // Hiding a slot leaves its old id in place, so the `shown` test keeps an alternative of an
    // earlier question from matching.
    for (int i = 0; i < optionList.size(); ++i) {
        if (*optionList[i]->shown && optionList[i]->idQuestion == id)
            return i;
    }
    return -1;
}
