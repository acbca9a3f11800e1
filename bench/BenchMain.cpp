// velunda-bench: the app as its own program starts it, with the probe that the benchmark runner drives.

#include "Probe.h"
#include "app/App.h"

int main(int argc, char** argv)
{
    return App::Main(argc, argv, [](App& app) {
        // Ends with the app, before the application object.
        new Probe(app, QString::fromLocal8Bit(qgetenv("BENCH_MODE")));
    });
}
