/*
 * Sets the value before reporting the pick, so listeners read the new index.
 */
#include "core/input/CustomDropdownItem.h"

void CustomDropdownItem::Select(int index)
{
    if (!*dropDown)
        return;
    dropDown->SetDropValue(index);
    dropDown->TouchDrop();
}
