pragma Singleton
import QtQuick

/// Every colour, type face, spacing, radius and height of the look, in canvas units (1080 wide; 3 units = 1 dp).
QtObject {
    // Colours
    readonly property color primary: "#07434C"
    readonly property color deep: "#042C33"
    readonly property color action: "#0A6673"
    readonly property color accent: "#00BDD3"
    readonly property color tint: "#DCF0F2"
    readonly property color copper: "#A64A17"
    readonly property color copperLight: "#F2AC74"
    readonly property color copperTint: "#FCEBDD"
    readonly property color page: "#F1F5F5"
    readonly property color surface: "#FFFFFF"
    readonly property color line: "#D3DFE0"
    readonly property color outline: "#6C858A"
    readonly property color ink: "#10262A"
    readonly property color muted: "#475E63"
    readonly property color ok: "#17623A"
    readonly property color okFill: "#DDF2E3"
    readonly property color warn: "#754A00"
    readonly property color warnFill: "#FFEFC2"
    readonly property color error: "#AB231B"
    readonly property color errorFill: "#FDE5E2"
    readonly property color info: "#1A5199"
    readonly property color infoFill: "#E1ECFB"
    readonly property color scrim: Qt.rgba(deep.r, deep.g, deep.b, 0.6)
    readonly property color disabledFill: "#E4EBEC"
    readonly property color disabledInk: "#8A9DA1"

    // Type: size and weight of each role; the line height is the size + 12.
    readonly property string face: "Inter"
    readonly property string iconFace: "Material Icons"
    readonly property var size: ({
            "brand": 96,
            "title": 57,
            "rowTitle": 48,
            "button": 48,
            "input": 48,
            "label": 42,
            "body": 42,
            "caption": 36,
            "chip": 36
        })
    readonly property var weight: ({
            "brand": Font.Bold,
            "title": Font.DemiBold,
            "rowTitle": Font.DemiBold,
            "button": Font.DemiBold,
            "input": Font.Normal,
            "label": Font.DemiBold,
            "body": Font.Normal,
            "caption": Font.Normal,
            "chip": Font.DemiBold
        })
    readonly property int lineGap: 12

    // The markup faces of the app's rich text, as weights of Inter.
    readonly property var markupWeight: ({
            "Display-Bold": Font.Bold,
            "Text-Regular": Font.Normal,
            "Text-Medium": Font.Medium,
            "Text-ExtraBold": Font.ExtraBold
        })

    // Icons
    readonly property int icon: 72
    readonly property int iconField: 60
    readonly property int iconTile: 84

    // Spacing
    readonly property int s1: 12
    readonly property int s2: 24
    readonly property int s3: 36
    readonly property int s4: 48
    readonly property int margin: 48
    readonly property int cardPadding: 36
    readonly property int cardGap: 24

    // Radii and borders
    readonly property int radiusPlate: 18
    readonly property int radiusControl: 30
    readonly property int radiusCard: 36
    readonly property int radiusBubble: 42
    readonly property int radiusPopUp: 60
    readonly property int border: 3
    readonly property int focusBorder: 6

    // Heights
    readonly property int touch: 144
    readonly property int header: 192
    readonly property int headerRule: 12
    readonly property int button: 156
    readonly property int accordion: 156
    readonly property int field: 144
    readonly property int tab: 144
    readonly property int stepperKey: 144
    readonly property int day: 144
    readonly property int row: 174
    readonly property int rowTall: 192
    readonly property int stepperRow: 210
    readonly property int tile: 276
    readonly property int news: 516
    readonly property int newsPlate: 180
    readonly property int toggle: 90
    readonly property int chip: 72
    readonly property int badge: 60

    // Motion
    readonly property int quick: 150
    readonly property int accordionTime: 500
}
