import QtQuick
import Velunda.Device

// A web page inside the app. The web view is loaded with the first page shown, never at start-up.
Item {
    id: page

    property url url
    // What the page opens of it: nothing for an address that is no web page's.
    readonly property url address: Device.webView.opens(url) ? url : ""
    readonly property WebPageBase shown: loader.item as WebPageBase
    readonly property bool loading: shown ? shown.loading : false

    clip: true

    Loader {
        id: loader

        anchors.fill: parent
        active: String(page.address) !== ""
        // Asked for only when a page is shown: the real view readies the web engine when it is asked.
        source: active ? Device.webView.pageComponent : ""
    }

    Binding {
        target: loader.item
        property: "url"
        value: page.address
        when: loader.status === Loader.Ready
    }
}
