/*
 * Checks that token values are masked in logged replies and that a reply is logged just when its
 * category's debug line is on. MaskTokens is tried directly on JSON and on broken text. Log::Reply
 * is then run with Capture installed as Qt's message handler, so that the finished line can be
 * compared.
 */
#include "engine/Log.h"
#include "support/Printers.h"

using namespace Qt::StringLiterals;

VELUNDA_LOG_CATEGORY(lcLogTest, "logtest")

TEST(Log, MasksEveryTokenValue)
{
    const struct {
        QString reply;
        QString logged;
    } cases[] = {
        {uR"({"id":1,"token":"abc123"})"_s, uR"({"id":1,"token":"***"})"_s},
        {uR"({ "token" : "a\"b}c" , "x":2})"_s, uR"({ "token" : "***" , "x":2})"_s},
        {uR"({"usuarios":[{"nombre":"Ana","token":"t1"},{"token":"t2","id":3}]})"_s,
         uR"({"usuarios":[{"nombre":"Ana","token":"***"},{"token":"***","id":3}]})"_s},
        {uR"({"a":{"b":{"c":[[{"Token":"deep"}]]}}})"_s, uR"({"a":{"b":{"c":[[{"Token":"***"}]]}}})"_s},
        {uR"({"token":12345,"n":1})"_s, uR"({"token":"***","n":1})"_s},
        {uR"({"token":{"v":"x","w":["}"]},"n":1})"_s, uR"({"token":"***","n":1})"_s},
        {uR"({"tok\u0065n":"hidden"})"_s, uR"({"tok\u0065n":"***"})"_s},
        {uR"({"token":null})"_s, uR"({"token":"***"})"_s},
        // Not JSON: cut short, wrapped in junk, or a PHP warning ahead of the reply.
        {uR"({"token":"abc)"_s, uR"({"token":"***")"_s},
        {uR"(Warning: x {"token":"abc"},)"_s, uR"(Warning: x {"token":"***"},)"_s},
        {uR"("token":)"_s, uR"("token":"***")"_s},
        // Texts that merely say token stay as they are.
        {uR"({"mensaje":"token","tokens":"x","id_token":"y"})"_s,
         uR"({"mensaje":"token","tokens":"x","id_token":"y"})"_s},
        {uR"(["token","abc"])"_s, uR"(["token","abc"])"_s},
        {u"true"_s, u"true"_s},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::MaskTokens(c.reply), c.logged) << c.reply.toStdString();
}

namespace {
// Qt's message handler is a plain function pointer that can carry no state, so the messages land
// in this shared list, which a test must clear first.
QStringList captured;
void Capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured.append(message);
}
} // namespace

TEST(Log, RepliesGoToTheDebugLineOfTheirCategoryOnly)
{
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    // Logged before the rule below turns the debug line on, so it must leave nothing in the list.
    Log::Reply(lcLogTest(), u"JSON: ", QByteArray(R"({"token":"s3cr3t"})"));
    QLoggingCategory::setFilterRules(u"velunda.logtest.debug=true"_s);
    Log::Reply(lcLogTest, u"JSON: ", QByteArray(R"({"token":"s3cr3t","ñ":1})"));
    // Filter rules and handler belong to the whole process, so both are put back before the check,
    // for the tests that follow.
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);
    EXPECT_EQ(captured, QStringList{uR"(JSON: {"token":"***","ñ":1})"_s});
}
