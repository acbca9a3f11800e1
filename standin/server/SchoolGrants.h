#pragma once

#include "server/Reply.h"
#include "server/Request.h"

#include <optional>

namespace StandIn {

class Db;

/// The school-grants page of the company's own web system: the application form for a worker's child, which
/// stores each application and answers with its number.
class SchoolGrants {
public:
    static constexpr auto Path = "/WebBecasEscolares/";

    /// The page when `request.path` is its address, or nothing.
    static std::optional<Reply> Serve(const Request& request, Db& db);
};

} // namespace StandIn
