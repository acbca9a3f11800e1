// velunda-standin: the local stand-in for the company's web services, as a program of its own.

#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("velunda-standin");
    QCoreApplication::setApplicationVersion("1.0.0");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Talvora's web services on 127.0.0.1, with demo data.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port("port", "The port of the web services, push and analytics (0: any free one).", "N",
                                  "0");
    const QCommandLineOption pagesPort("pages-port", "The port of the web pages (default: the next one after --port).",
                                       "N", "0");
    const QCommandLineOption database("db", "Keep the data in FILE; without it, the data lives in memory.", "FILE");
    parser.addOptions({port, pagesPort, database});
    parser.process(application);

    QTextStream err(stderr);
    bool portOk = false;
    bool pagesOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    uint pagesNumber = parser.value(pagesPort).toUInt(&pagesOk);
    if (!parser.isSet(pagesPort) && portNumber > 0)
        pagesNumber = portNumber + 1;
    if (!portOk || !pagesOk || portNumber > 65535 || pagesNumber > 65535) {
        err << "velunda-standin: a port is a number from 0 to 65535\n";
        return 2;
    }

    StandIn::Server server(parser.value(database));
    if (!server.start(quint16(portNumber), quint16(pagesNumber))) {
        err << "velunda-standin: cannot listen on 127.0.0.1:" << portNumber << " and " << pagesNumber << '\n';
        return 1;
    }

    QTextStream out(stdout);
    out << "Web services: " << server.baseUrl().toString() << '\n'
        << "Web pages:    " << server.pagesUrl().toString() << '\n'
        << "Media:        " << server.mediaUrl({}) << '\n'
        << "Push:         " << server.pushUrl().toString() << '\n'
        << "Analytics:    " << server.analyticsUrl().toString() << '\n'
        << "Forecast:     " << server.forecastUrl().toString() << '\n'
        << "Data:         " << (parser.isSet(database) ? parser.value(database) : QString("in memory")) << '\n'
        << "Demo sign-ins (RUT, password):\n";
    for (const StandIn::DemoUser& user : server.demoUsers())
        out << "  " << user.rut.leftJustified(14) << user.password.leftJustified(12) << user.description << '\n';
    for (const QString& problem : server.errors())
        err << "velunda-standin: " << problem << '\n';
    out.flush();
    return QCoreApplication::exec();
}
