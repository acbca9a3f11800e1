#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>

/// The site presence files: plants, companies, buildings, sites, EDS and a site's information.
namespace PresenciaObject {

struct EmpresaItem {
    RECORD
    FIELD(QString, planta)
    FIELD(QString, urlImg)
    FIELD(int, id)
};

struct EmpresaData {
    RECORD
    FIELD(int, status)
    FIELD(QList<EmpresaItem>, empresas)
};

struct EdificioItem {
    RECORD
    FIELD(int, id)
    FIELD(int, cantidad)
    FIELD(int, eds)
};

struct EdificioData {
    RECORD
    FIELD(int, status)
    FIELD(QList<EdificioItem>, edificios)
};

struct SedeItem {
    RECORD
    FIELD(QString, nombre)
    FIELD(int, id)
    FIELD(int, counter)
};

struct SedesData {
    RECORD
    FIELD(int, status)
    FIELD(QList<SedeItem>, sedes)
};

struct EDSItem {
    RECORD
    FIELD(QString, nombre)
    FIELD(int, id)
};

struct EDSData {
    RECORD
    FIELD(int, status)
    FIELD(QList<EDSItem>, eds)
};

struct SedeInfoData {
    RECORD
    FIELD(int, status)
    FIELD(QString, direccion)
    FIELD(QString, telefono)
    FIELD(QStringList, coordenadas)
};

/// What a plant or company row leads to: a plant to the companies, a company to its buildings.
namespace PresenciaMode {
enum : int { Start = 0, Empresa = 1 };
}

/// A plant or company row as shown, with its `PresenciaMode`.
struct PresenciaRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int presenciaMode MEMBER presenciaMode)
    Q_PROPERTY(QString empresaName MEMBER empresaName)
    Q_PROPERTY(QString empresaUrlPic MEMBER empresaUrlPic)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
public:
    int id = 0;
    int presenciaMode = 0;
    QString empresaName;
    QString empresaUrlPic;
    bool isLoading = false;
};

/// A building button: hidden when its file has no entry at its position.
struct PresenciaEdificios {
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int edificioCounter MEMBER edificioCounter)
    Q_PROPERTY(bool eds MEMBER eds)
public:
    bool shown = false;
    int id = 0;
    int edificioCounter = 0;
    bool eds = false;
};

/// A site row, in the colour of the building chosen.
struct PresenciaEdificiosSede {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(bool eds MEMBER eds)
    Q_PROPERTY(QString sedeName MEMBER sedeName)
    Q_PROPERTY(int counter MEMBER counter)
    Q_PROPERTY(QString color MEMBER color)
public:
    int id = 0;
    bool eds = false;
    QString sedeName;
    int counter = 0;
    QString color;
};

} // namespace PresenciaObject
