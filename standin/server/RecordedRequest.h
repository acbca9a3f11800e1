#pragma once

#include "server/Request.h"

#include <QByteArray>
#include <QString>

namespace StandIn {

/// A request as the stand-in received it, kept for tests.
struct RecordedRequest {
    QString method;
    QString path;        ///< below the base of the services, or from the root ("/media/...") for anything else
    QByteArray rawQuery; ///< as sent, without the "?"
    Fields query;
    Fields form;
    QByteArray body; ///< exactly as received
    int status = 0;  ///< of the reply; 0 while none will be sent

    bool isValid() const { return !method.isEmpty(); }
    /// The form field, else the query item, as Request::value.
    QString value(const QString& name) const
    {
        for (const Fields* fields : {&form, &query}) {
            for (const auto& [key, item] : *fields) {
                if (key == name)
                    return item;
            }
        }
        return {};
    }
};

} // namespace StandIn
