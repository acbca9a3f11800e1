/*
 * Validates one page of questions and hands the same list to QML as plain objects.
 */
#include "people/health/AutoevaluacionPage.h"

AutoevaluacionPage::AutoevaluacionPage(QObject* parent)
    : QObject(parent)
{
}

AutoevaluacionPage::~AutoevaluacionPage() = default;

bool AutoevaluacionPage::IsValid()
{
    bool valid = true;
    // The call stands left of &&, so it still runs after an earlier area has failed.
    for (AutoevaluacionInfoArea* area : pageInfoArea)
        valid = area->IsValid() && valid;
    return valid;
}

QList<QObject*> AutoevaluacionPage::Areas() const
{
    QList<QObject*> list;
    for (AutoevaluacionInfoArea* area : pageInfoArea)
        list.append(area);
    return list;
}
