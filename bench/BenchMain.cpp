// velunda-bench: the app as its own program starts it, with the probe that the benchmark runner drives.

#include "Probe.h"
#include "app/App.h"
#include "device/Device.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velunda"));
    QGuiApplication::setOrganizationName(QStringLiteral("Talvora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELUNDA_VERSION));

    QString message;
    int exitCode = 0;
    const auto options = App::Parse(QGuiApplication::arguments(), &message, &exitCode);
    if (!options) {
        QTextStream(exitCode == 0 ? stdout : stderr) << message << Qt::endl;
        return exitCode;
    }
    Device::UseDesktopForms();
    App app;
    if (const QString problem = app.Start(*options); !problem.isEmpty()) {
        QTextStream(stderr) << "velunda-bench: " << problem << Qt::endl;
        return 1;
    }
    Probe probe(app, QString::fromLocal8Bit(qgetenv("BENCH_MODE")));
    return QGuiApplication::exec();
}
