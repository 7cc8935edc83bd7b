// The window started as the program starts it: the bridge made before the application
// object, then runManagerWindow. The checks run inside its event loop, with key presses
// sent to the window as the keyboard sends them.
#include "ManagerWindow.h"
#include "QmlCppBridge.h"
#include "sim/SimulatedPcsc.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

namespace {
constexpr int kWaitMs = 10000;  // only a limit for waiting
int checksResult = 1;
char* programName = nullptr;
}  // namespace

class TestManagerWindow : public QObject {
    Q_OBJECT

    static QQuickWindow* window() {
        for (QWindow* shown : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(shown)) return quick;
        return nullptr;
    }
    static QString focusedName() {
        QQuickItem* focused = window()->activeFocusItem();
        return focused ? focused->objectName() : QStringLiteral("(none)");
    }
    static QObject* popup(const char* name) {
        return window()->findChild<QObject*>(QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(window());
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    // Return, as Space does, presses the button that has the keyboard focus: About on the
    // start page, then the "OK" of the message it opens.
    void returnPressesTheFocusedButton() {
        QStringList seen;
        for (int i = 0; i < 20 && focusedName() != QLatin1String("aboutButton"); ++i) {
            QTest::keyClick(window(), Qt::Key_Tab);
            seen << focusedName();
        }
        QVERIFY2(focusedName() == QLatin1String("aboutButton"), qPrintable(seen.join(QStringLiteral(", "))));
        QTest::keyClick(window(), Qt::Key_Return);
        QObject* about = popup("popupAbout");
        QVERIFY(about);
        QTRY_VERIFY_WITH_TIMEOUT(about->property("opened").toBool(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QStringLiteral("popupAboutOkButton"), kWaitMs);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!about->property("visible").toBool(), kWaitMs);
    }
};

// Once the application object exists, the checks wait for its event loop, and end it.
void runChecksInTheWindow() {
    QTimer::singleShot(0, [] {
        TestManagerWindow checks;
        char* checksArgv[] = {programName, nullptr};
        checksResult = QTest::qExec(&checks, 1, checksArgv);
        QCoreApplication::exit(0);
    });
}
Q_COREAPP_STARTUP_FUNCTION(runChecksInTheWindow)

int main(int, char** argv) {
    programName = argv[0];
    // As main() does: the bridge first, then the application object inside runManagerWindow.
    sim::SimulatedPcsc pcsc;  // no reader: the start page
    QmlCppBridge bridge(pcsc);
    char pollOnly[] = "--poll-only";
    char* windowArgv[] = {argv[0], pollOnly, nullptr};
    int windowArgc = 2;
    const int windowResult = runManagerWindow(windowArgc, windowArgv, &bridge);
    return windowResult != 0 ? windowResult : checksResult;
}

#include "tst_managerwindow.moc"
