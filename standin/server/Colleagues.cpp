// The colleagues of Talvora that every area refers to, and the organisation they belong to.

#include "server/Area.h"
#include "server/Db.h"
#include "server/Rut.h"

#include "engine/Clock.h"

#include <QDate>

namespace StandIn {

namespace {

// Tables come before those that refer to them, and the view comes last. personas stores only
// id_gerencia; personas_detalle climbs from there, so row 1 with gerencia 8 gets superintendencia
// 4 and vicepresidencia 2. Its inner joins would drop a person whose cargo, gerencia, lugar or
// turno has no row. id_jefe is deferred because a boss may be inserted after the people below:
// where foreign keys are enforced, the person inserts must share one transaction, so that the
// check waits for its commit.
constexpr auto Schema = R"(
CREATE TABLE vicepresidencias (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL
);
CREATE TABLE superintendencias (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL,
    id_vice INTEGER NOT NULL REFERENCES vicepresidencias(id)
);
CREATE TABLE gerencias (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL,
    id_super INTEGER NOT NULL REFERENCES superintendencias(id)
);
CREATE TABLE cargos (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL
);
CREATE TABLE lugares_trabajo (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL
);
CREATE TABLE turnos (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL
);
CREATE TABLE personas (
    id INTEGER PRIMARY KEY,
    rut TEXT NOT NULL UNIQUE,            -- digits only
    dv TEXT NOT NULL,                    -- check digit, upper case
    primer_nombre TEXT NOT NULL,
    segundo_nombre TEXT NOT NULL DEFAULT '',
    tercer_nombre TEXT NOT NULL DEFAULT '',
    apellido_paterno TEXT NOT NULL,
    apellido_materno TEXT NOT NULL DEFAULT '',
    genero TEXT NOT NULL CHECK (genero IN ('M', 'F')),
    fecha_nacimiento TEXT NOT NULL,      -- YYYY-MM-DD
    correo TEXT NOT NULL,
    telefono TEXT NOT NULL,
    anexo TEXT NOT NULL DEFAULT '',
    id_cargo INTEGER NOT NULL REFERENCES cargos(id),
    id_gerencia INTEGER NOT NULL REFERENCES gerencias(id),
    id_lugar INTEGER NOT NULL REFERENCES lugares_trabajo(id),
    id_turno INTEGER NOT NULL REFERENCES turnos(id),
    id_jefe INTEGER REFERENCES personas(id) DEFERRABLE INITIALLY DEFERRED,
    nivel INTEGER NOT NULL DEFAULT 1,
    id_priv INTEGER NOT NULL DEFAULT 3,  -- 1 administration, 2 supervisor, 3 worker, 4 clothing distributor
    id_estado INTEGER NOT NULL DEFAULT 1,-- 1 active, 2 must change the password
    modalidad INTEGER NOT NULL DEFAULT 1,
    lider INTEGER NOT NULL DEFAULT 0,
    foto TEXT,                           -- media path of the portrait, NULL for none
    token TEXT NOT NULL DEFAULT '',      -- push subscription of the last device
    clave_hash TEXT                      -- NULL: cannot sign in
);
CREATE VIEW personas_detalle AS
SELECT p.*,
       c.nombre AS cargo,
       g.nombre AS gerencia,
       s.id AS id_super, s.nombre AS superintendencia,
       v.id AS id_vice, v.nombre AS vicepresidencia,
       l.nombre AS lugar,
       t.nombre AS turno
FROM personas p
JOIN cargos c ON c.id = p.id_cargo
JOIN gerencias g ON g.id = p.id_gerencia
JOIN superintendencias s ON s.id = g.id_super
JOIN vicepresidencias v ON v.id = s.id_vice
JOIN lugares_trabajo l ON l.id = p.id_lugar
JOIN turnos t ON t.id = p.id_turno;
)";

// One row of a lookup table. Ids are written out instead of being assigned by the database,
// because Colleagues and the child lists refer to them by number; renumbering a row moves everyone
// who points to it.
struct Named {
    int id;
    const char* nombre;
    // Id of the row one level up, read only for superintendencias and gerencias. The other lists
    // leave it at 0, and their INSERT does not use it.
    int parent = 0;
};

const Named Vicepresidencias[] = {
    {1, "Vicepresidencia de Operaciones"},
    {2, "Vicepresidencia de Personas y Sustentabilidad"},
    {3, "Vicepresidencia de Finanzas y Abastecimiento"},
};

const Named Superintendencias[] = {
    {1, "Superintendencia Mina", 1},
    {2, "Superintendencia Planta", 1},
    {3, "Superintendencia Mantenimiento", 1},
    {4, "Superintendencia de Desarrollo Organizacional", 2},
    {5, "Superintendencia de Seguridad y Salud Ocupacional", 2},
    {6, "Superintendencia de Abastecimiento", 3},
};

// The third value is a superintendencias id, so two steps lead to the top: gerencia 11 points to
// 6, and that row points to vicepresidencia 3.
const Named Gerencias[] = {
    {1, "Gerencia Mina Rajo", 1},          {2, "Gerencia Perforación y Tronadura", 1},
    {3, "Gerencia Concentradora", 2},      {4, "Gerencia Hidrometalurgia", 2},
    {5, "Gerencia Mantenimiento Mina", 3}, {6, "Gerencia Mantenimiento Planta", 3},
    {7, "Gerencia de Personas", 4},        {8, "Gerencia de Comunicaciones", 4},
    {9, "Gerencia de Seguridad", 5},       {10, "Gerencia de Abastecimiento", 6},
    {11, "Gerencia de Finanzas", 6},
};

// Colleague::cargo holds one of these ids. A title can be appended freely, but removing one still
// in use breaks the id_cargo reference and hides its holders from personas_detalle.
const Named Cargos[] = {
    {1, "Operador de Camión de Extracción"},
    {2, "Operadora de Pala"},
    {3, "Mantenedor Mecánico"},
    {4, "Mantenedor Eléctrico"},
    {5, "Supervisor de Turno"},
    {6, "Jefe de Turno Mina"},
    {7, "Geóloga de Producción"},
    {8, "Ingeniera de Procesos"},
    {9, "Analista de Personas"},
    {10, "Prevencionista de Riesgos"},
    {11, "Superintendente Mina"},
    {12, "Gerente de Personas"},
    {13, "Administrativa de Abastecimiento"},
    {14, "Periodista"},
    {15, "Operador de Sala de Control"},
    {16, "Técnico de Laboratorio Químico"},
    {17, "Topógrafo"},
    {18, "Ingeniero de Planificación"},
    {19, "Enfermera de Policlínico"},
    {20, "Vicepresidente de Operaciones"},
};

const Named Lugares[] = {
    {1, "Faena Cerro Alto"}, {2, "Planta Quebrada Verde"}, {3, "Puerto Caleta Sur"}, {4, "Oficina Central Antofagasta"},
    {5, "Oficina Santiago"},
};

const Named Turnos[] = {
    {1, "7x7 Día"},
    {2, "7x7 Noche"},
    {3, "4x3 Administrativo"},
    {4, "14x14"},
};

// Plain aggregate filled by position in Colleagues, so a field added or moved here must be added
// or moved in each row too. Two neighbouring ints that change places still compile and merely
// store wrong data.
struct Colleague {
    int id;
    // Number without its check digit, which seedColleagues computes. It must be unique, as
    // personas.rut is, and the phone number is derived from it.
    qint64 rut;
    const char* primer;
    const char* segundo;
    // Holds the rest of a compound second name: row 32 is split into "del" and "Carmen".
    const char* tercero;
    const char* paterno;
    const char* materno;
    // Only 'M' or 'F'; the CHECK on personas.genero rejects anything else.
    char genero;
    int age; // years on the birthday that falls `birthdayIn` days from today
    // Offset in days, so that the demo data has birthdays around the day of seeding: 0 is today,
    // 12 lies ahead and -5 was five days ago.
    int birthdayIn;
    int cargo;
    int gerencia;
    int lugar;
    int turno;
    // Id of another row in Colleagues, which may stand further down: row 2 names 11. 0 means no
    // boss and is stored as NULL, because no person has id 0 and a reference to it would fail.
    int jefe;
    int nivel;
    // Stored as id_priv, with the meanings given in the schema. Row 18 is the only one with 4, so
    // changing it leaves the demo data without a clothing distributor.
    int priv;
    int lider;
    // True stores a path built from the id, such as "personas/7.png" for row 7; false stores NULL.
    // Changing an id therefore changes the picture that the row refers to.
    bool photo;
};

// clang-format off
const Colleague Colleagues[] = {
    { 1, 16589669, "Camila",    "Andrea",    "",       "Rojas",     "Fuentes",   'F', 38,    0, 14,  8, 4, 3,  0, 4, 1, 1, true },
    { 2, 18391422, "Matías",    "Ignacio",   "",       "González",  "Muñoz",     'M', 35,   12,  6,  1, 1, 1, 11, 2, 2, 1, true },
    { 3, 16812311, "Francisca", "Javiera",   "",       "Soto",      "Contreras", 'F', 40,    3,  2,  1, 1, 1,  2, 1, 3, 0, true },
    { 4, 16580488, "José",      "Luis",      "",       "Silva",     "Martínez",  'M', 42,   45,  1,  1, 1, 1,  2, 1, 3, 0, true },
    { 5, 17520162, "Valentina", "",          "",       "Morales",   "Sepúlveda", 'F', 33,   -5,  7,  2, 1, 1,  2, 2, 3, 0, true },
    { 6, 18854682, "Juan",      "Pablo",     "",       "Pérez",     "Araya",     'M', 31,    1,  1,  1, 1, 2,  2, 1, 3, 0, true },
    { 7, 12186027, "Rodrigo",   "Alejandro", "",       "Castillo",  "Vargas",    'M', 55,   80, 20,  1, 4, 3,  0, 5, 1, 1, true },
    { 8, 12098086, "Patricia",  "Elena",     "",       "Reyes",     "Espinoza",  'F', 56,   20, 12,  7, 4, 3, 36, 4, 2, 1, true },
    { 9, 17588401, "Felipe",    "Andrés",    "",       "Núñez",     "Tapia",     'M', 34,  150,  3,  5, 1, 4, 12, 1, 3, 0, false},
    {10, 16981982, "Daniela",   "Paz",       "",       "Torres",    "Díaz",      'F', 37,    7,  8,  3, 2, 1, 14, 2, 3, 0, true },
    {11, 19300519, "Sebastián", "",          "",       "Herrera",   "Lagos",     'M', 29,  200,  5,  3, 2, 2, 14, 2, 2, 1, true },
    {12, 12123476, "Luis",      "Hernán",    "",       "Bravo",     "Carrasco",  'M', 58,   33, 11,  5, 1, 3,  7, 3, 2, 1, true },
    {13, 10579129, "Ana",       "María",     "",       "Vega",      "Olivares",  'F', 61,  -30, 13, 10, 4, 3, 39, 1, 3, 0, true },
    {14, 16492589, "Cristián",  "Eduardo",   "",       "Figueroa",  "Pizarro",   'M', 41,   60, 18,  3, 2, 3,  7, 3, 2, 1, false},
    {15, 14090228, "Carolina",  "Isabel",    "",       "Sandoval",  "Cortés",    'F', 46,   90, 10,  9, 1, 1, 16, 2, 3, 0, true },
    {16, 11378927, "Jorge",     "Antonio",   "",       "Fuentes",   "Aguilera",  'M', 52,   14,  6,  9, 1, 1,  7, 3, 2, 1, true },
    {17, 10521199, "Marcela",   "Beatriz",   "",       "Carrasco",  "Rivera",    'F', 60,  120, 19,  9, 1, 3, 16, 2, 3, 0, false},
    {18, 18037777, "Nicolás",   "Esteban",   "",       "Muñoz",     "Pinto",     'M', 32,    2,  3,  6, 2, 1, 21, 1, 4, 0, true },
    {19, 20633967, "Catalina",  "Fernanda",  "",       "Jara",      "Salinas",   'F', 26,  -60, 16,  4, 2, 2, 21, 1, 3, 0, true },
    {20, 19644351, "Diego",     "Alonso",    "",       "Espinoza",  "Gallardo",  'M', 28,   25,  4,  6, 2, 2, 21, 1, 3, 0, true },
    {21, 9702635,  "Héctor",    "Manuel",    "",       "Gutiérrez", "Lillo",     'M', 63,  300,  5,  6, 2, 2, 12, 2, 2, 1, true },
    {22, 18989766, "Fernanda",  "Sofía",     "",       "Álvarez",   "Castro",    'F', 30,   -2, 15,  4, 2, 1, 14, 1, 3, 0, true },
    {23, 15646461, "Pedro",     "",          "",       "Ramírez",   "Orellana",  'M', 44,  170, 17,  2, 1, 4,  2, 1, 3, 0, false},
    {24, 16599992, "Javiera",   "Antonia",   "",       "Sepúlveda", "Toro",      'F', 39,   10,  9,  7, 4, 3,  8, 2, 3, 0, true },
    {25, 19970999, "Benjamín",  "Tomás",     "",       "Contreras", "Fuentealba",'M', 27,   40,  1,  2, 1, 2,  2, 1, 3, 0, true },
    {26, 19327428, "Constanza", "",          "",       "Ortiz",     "Navarro",   'F', 29,  250, 14,  8, 5, 3,  1, 2, 3, 0, true },
    {27, 19906381, "Ignacio",   "Javier",    "",       "Tapia",     "Cáceres",   'M', 27,  -90,  3,  5, 1, 1, 12, 1, 3, 0, true },
    {28, 19454360, "Antonia",   "Belén",     "",       "Valenzuela","Rojas",     'F', 28,   5,  10,  9, 2, 1, 16, 2, 3, 0, false},
    {29, 9251670,  "Manuel",    "Segundo",   "",       "Henríquez", "Alarcón",   'M', 64,  100,  1,  1, 1, 2,  2, 1, 3, 0, true },
    {30, 17864766, "Paula",     "Andrea",    "",       "Riquelme",  "Vidal",     'F', 36,   55, 13, 11, 4, 3, 39, 1, 3, 0, true },
    {31, 10059731, "Raúl",      "Ernesto",   "",       "Saavedra",  "Moya",      'M', 59,  130,  6,  2, 1, 2, 11, 2, 2, 1, true },
    {32, 9999101,  "Gloria",    "del",       "Carmen", "Molina",    "Bustos",    'F', 62,   18, 19,  9, 1, 3, 16, 2, 3, 0, true },
    {33, 9598154,  "Sergio",    "Andrés",    "",       "Cárdenas",  "Zúñiga",    'M', 60,  -15, 15,  3, 2, 2, 14, 1, 3, 0, true },
    {34, 12191165, "Verónica",  "",          "",       "Parra",     "Medina",    'F', 54,   70, 16,  3, 2, 1, 14, 1, 3, 0, false},
    {35, 13059130, "Claudio",   "Patricio",  "",       "Leiva",     "Ibarra",    'M', 50,  220,  4,  5, 1, 1, 12, 1, 3, 0, true },
    {36, 19059922, "Macarena",  "Ignacia",   "",       "Poblete",   "Acuña",     'F', 30,   30,  9,  7, 5, 3,  8, 1, 3, 0, true },
    {37, 9504702,  "Arturo",    "Benedicto", "",       "Yáñez",     "Ríos",      'M', 65,  -40, 17,  1, 1, 3,  2, 1, 3, 0, true },
    {38, 16783528, "Tamara",    "Alejandra", "",       "Lobos",     "Quiroz",    'F', 37,   8,   2,  1, 1, 2,  2, 1, 3, 0, true },
    {39, 16390885, "Gonzalo",   "Ariel",     "",       "Villalobos","Arancibia", 'M', 43,  160, 18, 10, 4, 3,  0, 4, 2, 1, true },
    {40, 12276948, "Mónica",    "Luz",       "",       "Garrido",   "",          'F', 57,   22, 13, 10, 3, 3, 39, 1, 3, 0, true },
};
// clang-format on

QString plain(QString text)
{
    // For the e-mail address: no accents, no ñ, no blanks.
    text = text.normalized(QString::NormalizationForm_D);
    // The decomposition has split an accented letter into its base letter and a combining mark, so
    // the ASCII test below drops the mark and keeps the letter: Muñoz becomes munoz. Without that
    // step the whole ñ would go, leaving muoz. A letter that has no decomposition, such as ø,
    // vanishes.
    QString ascii;
    for (const QChar c : text) {
        if (c.unicode() < 128 && c != ' ')
            ascii += c.toLower();
    }
    return ascii;
}

// Inserts from the top of the organisation downwards, because a superintendencia refers to a
// vicepresidencia and a gerencia to a superintendencia, and these references are not deferred. It
// has to run before seedColleagues, whose rows point to five of the six tables filled here.
void seedOrganisation(Db& db)
{
    for (const Named& v : Vicepresidencias)
        db.exec("INSERT INTO vicepresidencias (id, nombre) VALUES (?, ?)", {v.id, QString::fromUtf8(v.nombre)});
    for (const Named& s : Superintendencias)
        db.exec("INSERT INTO superintendencias (id, nombre, id_vice) VALUES (?, ?, ?)",
                {s.id, QString::fromUtf8(s.nombre), s.parent});
    for (const Named& g : Gerencias)
        db.exec("INSERT INTO gerencias (id, nombre, id_super) VALUES (?, ?, ?)",
                {g.id, QString::fromUtf8(g.nombre), g.parent});
    // This list and the two after it have no parent, so their order among themselves does not
    // matter.
    for (const Named& c : Cargos)
        db.exec("INSERT INTO cargos (id, nombre) VALUES (?, ?)", {c.id, QString::fromUtf8(c.nombre)});
    for (const Named& l : Lugares)
        db.exec("INSERT INTO lugares_trabajo (id, nombre) VALUES (?, ?)", {l.id, QString::fromUtf8(l.nombre)});
    for (const Named& t : Turnos)
        db.exec("INSERT INTO turnos (id, nombre) VALUES (?, ?)", {t.id, QString::fromUtf8(t.nombre)});
}

// Turns each Colleague into a personas row, deriving the birth date, check digit, e-mail address,
// phone and extension from its few fields.
void seedColleagues(Db& db)
{
    // Read once, so that all rows count from the same day even if midnight passes during the loop.
    const QDate today = Clock::Today();
    for (const Colleague& c : Colleagues) {
        const QDate birthday = today.addDays(c.birthdayIn);
        // The age is subtracted from the birthday and not from today. Row 2, with 35 and 12, is
        // therefore still 34 and turns 35 in 12 days; row 5, with 33 and -5, turned 33 five days
        // ago. If the birthday falls on 29 February and the birth year has no such day, QDate uses
        // 28 February.
        const QDate born = birthday.addYears(-c.age);
        const QString primer = QString::fromUtf8(c.primer);
        const QString paterno = QString::fromUtf8(c.paterno);
        // Uses just the first name and paternal surname. correo is not UNIQUE, so two colleagues
        // who share both would get the same address without an error.
        const QString mail = plain(primer) + "." + plain(paterno) + "@talvora.cl";
        // Gives eight digits after the prefix, since the sum lies between 60000000 and 99999998.
        // For row 1 the remainder is 16589669 itself, which makes 76589669. The result is the same
        // at every seeding.
        const QString phone = QString("+569%1").arg(60000000 + c.rut % 39999999, 8, 10, QChar('0'));
        // The 22 values follow the column list by position, so a new column needs a name, a
        // placeholder and a value at the same place. Columns left out take their defaults:
        // id_estado is 1 until the UPDATE after the loop changes row 25, and clave_hash stays
        // NULL, so nobody can sign in through this insert alone. An empty QVariant stands for NULL
        // in id_jefe and foto.
        db.exec("INSERT INTO personas (id, rut, dv, primer_nombre, segundo_nombre, tercer_nombre, apellido_paterno, "
                "apellido_materno, genero, fecha_nacimiento, correo, telefono, anexo, id_cargo, id_gerencia, "
                "id_lugar, id_turno, id_jefe, nivel, id_priv, lider, foto) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {c.id,
                 QString::number(c.rut),
                 Rut::CheckDigit(c.rut),
                 primer,
                 QString::fromUtf8(c.segundo),
                 QString::fromUtf8(c.tercero),
                 paterno,
                 QString::fromUtf8(c.materno),
                 QString(QChar(c.genero)),
                 born.toString(Qt::ISODate),
                 mail,
                 phone,
                 QString::number(4100 + c.id),
                 c.cargo,
                 c.gerencia,
                 c.lugar,
                 c.turno,
                 c.jefe ? QVariant(c.jefe) : QVariant(),
                 c.nivel,
                 c.priv,
                 c.lider,
                 c.photo ? QVariant(QString("personas/%1.png").arg(c.id)) : QVariant()});
    }
    // One colleague has been given a new account and must choose a password at the first sign-in.
    db.exec("UPDATE personas SET id_estado = 2 WHERE id = ?", {25});
}

} // namespace

} // namespace StandIn

namespace {
// The shared tables come before every other area, which may refer to them.
void colleaguesArea(StandIn::Area& area)
{
    area.schema(StandIn::Schema);
    // Appended before seedColleagues, because the area keeps its seeds in this order and the
    // personas rows need the organisation ids.
    area.seed(StandIn::seedOrganisation);
    area.seed(StandIn::seedColleagues);
    // Each demo sign-in has to match the rut of a row in Colleagues, here rows 1, 2, 6 and 25,
    // once the dots and check digit are set aside. Changing a rut there means changing it here,
    // check digit included.
    area.demoUser("16.589.669-6", "admin123", "Camila Rojas, administración: todos los módulos");
    area.demoUser("18.391.422-7", "jefe123", "Matías González, supervisor de turno en la mina");
    // Covers the letter as check digit: weighting the digits of 18854682 from the right by 2 to 7
    // and then 2, 3 gives 177, which leaves 1 modulo 11, and 11 - 1 = 10 is written K.
    area.demoUser("18.854.682-K", "minero123", "Juan Pablo Pérez, operador de camión (RUT con K)");
    // Belongs to row 25, the one that seedColleagues sets to id_estado 2; moving this sign-in to
    // another person means moving that UPDATE as well.
    area.demoUser("19.970.999-2", "nuevo123", "Benjamín Contreras, cuenta nueva: debe cambiar la contraseña");
}
// Registered by hand because STANDIN_AREA leaves the rank at its default of 1. Rank 0 sorts ahead
// of that whatever the names are, so personas exists before tables of rank 1 areas refer to it.
const StandIn::AreaRegistrar registrar("personas", &colleaguesArea, 0);
} // namespace
