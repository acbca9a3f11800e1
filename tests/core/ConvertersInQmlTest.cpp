/*
 * Loads a small QML object whose properties call the converter singletons, then reads the results
 * back as strings. It covers the path from QML to the C++ functions, whose details have tests of
 * their own.
 */
#include "support/Printers.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

TEST(ConvertersInQml, ScreensReachTheTextsThroughTheSingletons)
{
    QQmlEngine engine;
    // Lets the engine find the imported module among the compiled-in resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Velunda.Core
        QtObject {
            property string title: DataConverters.GenerateNoticiaTitleSplitFinal("Hoy sí")
            property string month: DateValues.GetMonthShort(8)
            property string date: DateValues.GetFechaComplete(12, 9)
            property string fullDate: DateValues.GetFechaComplete(5, 3, 2021)
            property string name: TextConverters.ToUpperCaseFirstChar("jUAN pEREZ")
        }
    )",
                      QUrl(QStringLiteral("qrc:/tests/Converters.qml")));
    // create() hands ownership to the caller and returns null when the QML does not load, in which
    // case errorString() tells why.
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();

    EXPECT_EQ(object->property("title").toString(), "<b>Hoy</b><br>sí ");
    EXPECT_EQ(object->property("month").toString(), "Ago");
    EXPECT_EQ(object->property("date").toString(), "12 de Septiembre");
    // QML picks the overload by the number of arguments: a third one adds the year.
    EXPECT_EQ(object->property("fullDate").toString(), "05 de Marzo del 2021");
    EXPECT_EQ(object->property("name").toString(), "Juan Perez");
}
