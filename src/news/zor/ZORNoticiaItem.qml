import QtQuick
import Velunda.News

/// A row of the programme's news: the news row without title colours or reporter marker.
ItemNoticia {
    plain: true
}
