/*
 * Converts the programme's markup to styled HTML by handing it to RichText::ToStyled.
 */
#include "recognition/wizard/RecoTexto.h"

#include "engine/RichText.h"

namespace Reco {

RecoTexto::RecoTexto(QObject* parent)
    : QObject(parent)
{
}

QString RecoTexto::html(const QString& markup)
{
    return RichText::ToStyled(markup).html;
}

} // namespace Reco
