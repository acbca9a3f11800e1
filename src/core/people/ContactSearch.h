#pragma once

#include "engine/Form.h"

#include <optional>

#include <QString>

/// The people search of the directory and of the chat: its address and its form.
class ContactSearch {
public:
    ContactSearch() = delete;

    /// The ids of the four filters; 0 or below is "not chosen" and is not sent.
    struct Filters {
        int cargo = -1;
        int vice = -1;
        int superintendencia = -1;
        int gerencia = -1;
    };

    static QString Url();
    /// `nombre`, then `param_u` when given (the chat sends none), then each chosen filter.
    static Form MakeForm(const QString& text, std::optional<int> paramU, const Filters& filters);
    static Form MakeForm(const QString& text, std::optional<int> paramU) { return MakeForm(text, paramU, Filters()); }
};
