import QtQuick
import QtWebView
import Velunda.Device

// The real web view. It takes its frame in window pixels and is then scaled again by the items above it, so
// it is drawn at the inverse of that scale.
Item {
    id: root

    property url url
    readonly property alias loading: view.loading
    readonly property real outerScale: {
        // Followed so that a resized or turned window measures again.
        width;
        height;
        x;
        y;
        Window.width;
        Window.height;
        const corner = mapToItem(null, 0, 0);
        const far = mapToItem(null, 1, 0);
        return Math.max(0.01, far.x - corner.x);
    }

    WebView {
        id: view

        width: root.width * root.outerScale
        height: root.height * root.outerScale
        scale: 1 / root.outerScale
        transformOrigin: Item.TopLeft
        url: root.url
        onUrlChanged: Device.webView.noteLoad(url)
        // The page's session ends with it.
        Component.onDestruction: deleteAllCookies()
    }
}
