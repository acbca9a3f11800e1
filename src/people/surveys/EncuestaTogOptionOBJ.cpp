/*
 * Holds one option's mark and decides what a tap does to it. A check flips by itself, while a
 * radio marks itself and then tells its question view, which clears the previous one.
 */
#include "people/surveys/EncuestaTogOptionOBJ.h"

#include "people/surveys/EncuestaBase.h"

EncuestaTogOptionOBJ::EncuestaTogOptionOBJ(OptionType type, QObject* parent)
    : QObject(parent)
    , optionType(type)
{
}

EncuestaTogOptionOBJ::~EncuestaTogOptionOBJ() = default;

void EncuestaTogOptionOBJ::SetData(int index, int alternativa, const QString& text, bool canInit)
{
    if (canInit)
        Init();
    id = index;
    idQuestion = alternativa;
    title = text;
}

void EncuestaTogOptionOBJ::TogOption()
{
    if (optionType == OptionType::MultiOption) {
        SetTog(!*isTog);
        return;
    }
    // Tapping a marked radio changes nothing, so a single choice can be moved but not cleared by a
    // tap.
    if (*isTog)
        return;
    SetTog(true);
    if (encuesta)
        encuesta->OnTog(id);
}
