import QtQuick
import QtWebEngine
import Velunda.Device

// The real web view. It takes its frame in window pixels and is then scaled again by the items above it, so it is
// drawn at the inverse of that scale. Pages are laid out as on a phone: one CSS pixel is one dp, three units of the
// canvas, whatever the window's size.
WebPageBase {
    id: root

    property bool fullScreen: false
    readonly property real unitsPerDp: 3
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

    loading: view.loading

    WebEngineView {
        id: view

        width: root.width * root.outerScale
        height: root.height * root.outerScale
        scale: 1 / root.outerScale
        transformOrigin: Item.TopLeft
        zoomFactor: root.unitsPerDp * root.outerScale
        url: root.url
        onUrlChanged: Device.webView.noteLoad(url)
        // A page's own full-screen button fills the view, and the phone is turned to watch it.
        onFullScreenRequested: request => {
            request.accept();
            root.fullScreen = request.toggleOn;
            Device.orientation.videoFullScreen(request.toggleOn);
        }
        Component.onDestruction: {
            if (root.fullScreen)
                Device.orientation.videoFullScreen(false);
        }

        // Its own session, with no cookies or cache kept on the device, which ends with the page.
        profile: WebEngineProfile {
            offTheRecord: true
        }
    }
}
