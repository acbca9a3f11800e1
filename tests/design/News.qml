import QtQuick
import Velunda.Design

Gallery {
    title: "Noticias"
    column.spacing: Theme.cardGap

    NewsCard {
        width: parent.width
        date: "14 abr 2027"
        isNew: true
        scene: "mina"
        title: "Rajo Norte cumple un año sin accidentes en ruta"
    }

    NewsCard {
        width: parent.width
        date: "12 abr 2027"
        isNew: true
        scene: "rajo"
        title: "Comienza la fase 4 del rajo: conozca los nuevos accesos y los horarios de tronadura de la semana"
    }

    NewsCard {
        objectName: "pressedNews"
        width: parent.width
        date: "6 abr 2027"
        scene: "solar"
        title: "El campamento ya funciona con energía solar"
    }
}
