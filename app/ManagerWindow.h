#pragma once
class QmlCppBridge;

// The manager's window around `bridge`: the application object, the carried font, the
// display name, the Qt Quick engine with the bridge as "qmlCppBridge", the build settings
// as "buildSettings" and the desktop's light or dark choice as "desktopColorScheme", the
// main document, and the event loop. Returns the event loop's result, or -1 when the main
// document yields no root object.
//
// The caller sets Qt::AA_EnableHighDpiScaling and creates the bridge before calling: the
// bridge exists before the application object and is never deleted.
int runManagerWindow(int& argc, char** argv, QmlCppBridge* bridge);
