// The stand-in as a module that the app loads only when it starts its own stand-in, so that a process that talks
// to other services holds neither the stand-in's code nor the libraries that only it uses.

#include "server/Server.h"

extern "C" __attribute__((visibility("default"))) StandIn::Embedded* velunda_standin_make()
{
    return new StandIn::Server();
}

static_assert(std::is_same_v<decltype(&velunda_standin_make), StandIn::MakeEmbedded>);
