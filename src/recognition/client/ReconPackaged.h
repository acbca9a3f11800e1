/*
 * Holds the recognition data that needs no request, as three JSON texts compiled into the program.
 * The ReconScWebservices constructor parses each text once into its record (Conductas,
 * TotalValorStuct and MedallasComite), so every key must be spelled like the field it fills. A
 * text that cannot be mapped becomes an empty record there, without an error message. The same
 * five value names appear in all three texts, so a renamed or added value has to be changed in
 * each.
 */
#pragma once

#include <QByteArray>

/// What the programme brings along rather than asks for: the values with their behaviours, the value names of
/// the totals panel and the medal panel's counts.
namespace Reco::Packaged {

// Behaviour ids run on from one value to the next instead of restarting: value 4 holds behaviours
// 7 and 8, so a behaviour id alone also tells its value.
inline const QByteArray conductas = QByteArrayLiteral(R"({"valores":[
{"id":1,"nombre":"Austeridad","comportamientos":[
 {"id_valor_comportamiento":1,"nombre_comportamiento":"Cuida los recursos de la faena como si fueran propios"},
 {"id_valor_comportamiento":2,"nombre_comportamiento":"Propone mejoras que reducen costos sin afectar la seguridad"}]},
{"id":2,"nombre":"Enfoque","comportamientos":[
 {"id_valor_comportamiento":3,"nombre_comportamiento":"Cumple sus compromisos en el plazo acordado"},
 {"id_valor_comportamiento":4,"nombre_comportamiento":"Prioriza lo importante para el resultado del turno"}]},
{"id":3,"nombre":"Rectitud","comportamientos":[
 {"id_valor_comportamiento":5,"nombre_comportamiento":"Actúa con honestidad aunque nadie lo vea"},
 {"id_valor_comportamiento":6,"nombre_comportamiento":"Reconoce sus errores y aprende de ellos"}]},
{"id":4,"nombre":"Seguridad","comportamientos":[
 {"id_valor_comportamiento":7,"nombre_comportamiento":"Detiene una tarea cuando detecta un riesgo"},
 {"id_valor_comportamiento":8,"nombre_comportamiento":"Cuida a sus compañeros y les recuerda las reglas que salvan vidas"}]},
{"id":5,"nombre":"Trabajo en equipo","comportamientos":[
 {"id_valor_comportamiento":9,"nombre_comportamiento":"Comparte lo que sabe con su equipo"},
 {"id_valor_comportamiento":10,"nombre_comportamiento":"Apoya a otras áreas cuando lo necesitan"}]}
]})");

// These rows carry no id; the name and the order are what tie them to the values above.
inline const QByteArray totalValor = QByteArrayLiteral(R"({"TotalValor":[
{"nombre":"Austeridad","total":0},{"nombre":"Enfoque","total":0},{"nombre":"Rectitud","total":0},
{"nombre":"Seguridad","total":0},{"nombre":"Trabajo en equipo","total":0}]})");

// Here id_valor repeats the value ids 1 to 5 of conductas, and all counts start at 0.
inline const QByteArray medallas = QByteArrayLiteral(R"({"total_valor":[
{"id_valor":1,"cantidad":0,"nombre_valor":"Austeridad"},{"id_valor":2,"cantidad":0,"nombre_valor":"Enfoque"},
{"id_valor":3,"cantidad":0,"nombre_valor":"Rectitud"},{"id_valor":4,"cantidad":0,"nombre_valor":"Seguridad"},
{"id_valor":5,"cantidad":0,"nombre_valor":"Trabajo en equipo"}],"cantidad_medalla":0})");

} // namespace Reco::Packaged
