pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.News

/// The ZOR programme's news panel; the ZOR section places it over its own page and binds its page's opacity
/// to `ownerAlpha`.
ZORNoticiaManager {
    id: zor

    anchors.fill: parent

    PanelView {
        panel: zor.panel
        color: Theme.page

        Header {
            id: bar

            title: "Noticias ZOR"
            onBack: zor.BackButton()
        }

        NoticiasList {
            anchors.fill: parent
            anchors.topMargin: bar.height
            feed: zor.feed

            delegate: ZORNoticiaItem {
                width: ListView.view.width
                feed: zor.feed
            }
        }

        NoticiaDetail {
            feed: zor.feed
            title: "Noticias ZOR"
            onBack: zor.BackButton()
        }

        NoticiasPicViewerView {
            viewer: zor.feed.picViewer
        }
    }
}
