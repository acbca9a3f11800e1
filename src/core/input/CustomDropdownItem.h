#pragma once

#include "core/input/DropdownEvent.h"

/// An option row of a dropdown: picking it sets the dropdown's value and reports the pick.
class CustomDropdownItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    INPUT(DropdownEvent*, dropDown, nullptr)

public:
    using QObject::QObject;
    Q_INVOKABLE void Select(int index);
};
