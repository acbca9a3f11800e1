#pragma once

#include <QList>
#include <QString>

/// One module button of the home grid as the app ships it: what it shows and what a tap does.
struct ModuleInfo {
    int id = 0;
    /// The caption, which is also the name of the analytics event of a tap.
    QString label;
    QString icon;
    QString sceneName;
    bool isGenericIFrame = false;
    bool forceOpenBrowser = false;
    bool isDesayuno = false;
    bool isSugerenecia = false;
    bool isAcademia = false;
    bool blocked = false;
    QString url;
    QString titleScene;
};

/// The home screen's module buttons, in display order.
namespace ModuleTable {
QList<ModuleInfo> All();
} // namespace ModuleTable
