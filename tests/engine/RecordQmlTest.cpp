/*
 * Checks that a record read from JSON can be used from QML. The record is placed in a holder
 * object, the holder is exposed to the engine by name, and a small component binds plain
 * properties to its fields, which are then read from C++.
 */
#include "SampleRecords.h"
#include "support/Printers.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

TEST(Record, QmlReadsFieldsNestedRecordsAndLists)
{
    NoticiaHolder holder;
    holder.noticia = Json::Read<Sample::Noticia>(
                         QByteArray(R"({"titulo":"Hola","tipo texto":"video","fotos":[{"url":"a"},{"url":"b"}]})"))
                         .value();
    QQmlEngine engine;
    // Set before create(), since the bindings look up the name holder as the object is built.
    engine.rootContext()->setContextProperty("holder", &holder);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            property string titulo: holder.noticia.titulo
            property string tipo: holder.noticia.tipoTexto
            property int fotos: holder.noticia.fotos.length
            property string segunda: holder.noticia.fotos[1].url
            property string fecha: holder.noticia.fecha
        })",
                      QUrl());
    // Declared after the engine, so it is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("titulo").toString(), "Hola");
    EXPECT_EQ(object->property("tipo").toString(), "video");
    EXPECT_EQ(object->property("fotos").toInt(), 2);
    EXPECT_EQ(object->property("segunda").toString(), "b");
    // The JSON has no fecha, so QML sees the record's default.
    EXPECT_EQ(object->property("fecha").toString(), "sin fecha");
}
