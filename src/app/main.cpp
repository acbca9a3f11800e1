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
        QTextStream(stderr) << "velunda: " << problem << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& line : app.Banner())
        out << line << Qt::endl;
    return QGuiApplication::exec();
}
