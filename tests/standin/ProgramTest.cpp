#include "Client.h"

#include <QProcess>

using testing::HasSubstr;

namespace {

/// The program, run as a user would run it, and ended when the test is done.
class Program {
public:
    explicit Program(const QStringList& arguments)
    {
        m_process.setProgram("bin/velunda-standin");
        m_process.setArguments(arguments);
        m_process.start();
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    /// Everything it printed, once `line` has appeared or it has ended.
    QString outputUntil(const QString& line)
    {
        Client::Pump([&] {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            return m_output.contains(line) || m_process.state() == QProcess::NotRunning;
        });
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output;
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QString m_output;
};

} // namespace

TEST(Program, PrintsItsAddressesAndTheDemoSignInsAndAnswers)
{
    Program program({"--port", "0"});
    const QString output = program.outputUntil("minero123");

    EXPECT_THAT(output.toStdString(), HasSubstr("Web services: http://127.0.0.1:"));
    EXPECT_THAT(output.toStdString(), HasSubstr("Push:         ws://127.0.0.1:"));
    EXPECT_THAT(output.toStdString(), HasSubstr("18.854.682-K  minero123"));

    const qsizetype at = output.indexOf("http://127.0.0.1:");
    const QUrl base(output.mid(at, output.indexOf('\n', at) - at).trimmed());
    QNetworkAccessManager network;
    QNetworkRequest request(base.resolved(QUrl("put_actualizar_token_usuario.php")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    EXPECT_EQ(Client::finish(network.post(request, QByteArray("is_test=0&id_usuario=6&token=t"))).body, "true");
}

TEST(Program, RefusesABadPortWithOneLine)
{
    Program program({"--port", "puerto"});
    ASSERT_TRUE(Client::Pump([&] { return program.process().state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.process().exitCode(), 2);
    EXPECT_EQ(program.process().readAllStandardError(), "velunda-standin: a port is a number from 0 to 65535\n");
}
