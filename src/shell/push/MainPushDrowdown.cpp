/*
 * Turns an audience reply into rows, passes a tapped row on to the listener and then closes the
 * list. Rows are reused by position, and those beyond a shorter reply are hidden, not deleted.
 */
#include "shell/push/MainPushDrowdown.h"

#include "engine/Record.h"
#include "shell/push/MainPushDrowdownButtons.h"

MainPushDrowdown::MainPushDrowdown(QObject* parent)
    : QObject(parent)
{
}

void MainPushDrowdown::InitializeDropdown(qreal ratio)
{
    // A ratio of 1.5 gives 480 / 1.5 = 320; zero or less leaves the height as it was.
    if (ratio > 0)
        listHeight = baseSize / ratio;
}

void MainPushDrowdown::EnableDrop(bool tog)
{
    isOpen = tog;
}

MainPushDrowdownButtons* MainPushDrowdown::Row(qsizetype index)
{
    QList<QObject*> rows = *botonList;
    if (index < rows.size())
        return static_cast<MainPushDrowdownButtons*>(rows[index]);
    auto* row = new MainPushDrowdownButtons(this);
    connect(row, &MainPushDrowdownButtons::chosen, this, &MainPushDrowdown::SendCategory);
    rows.append(row);
    botonList = rows;
    return row;
}

void MainPushDrowdown::SetData(const QString& json)
{
    // A reply that cannot be read counts as empty, which hides all rows.
    data = Json::Read<::PushObject::PushData>(json).value_or(::PushObject::PushData{});
    qsizetype index = 0;
    for (const ::PushObject::PushObject& entry : std::as_const(data.sociedad))
        Row(index++)->SetData(entry.id, entry.nombre);
    for (qsizetype i = index; i < botonList->size(); ++i)
        static_cast<MainPushDrowdownButtons*>(botonList->at(i))->Hide();
    shownCount = int(index);
}

void MainPushDrowdown::SendCategory(int id, const QString& t)
{
    Q_EMIT OnSelectCategory(id, t);
    EnableDrop(false);
}
