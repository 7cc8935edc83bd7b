#pragma once
#include <QObject>

// Return and Enter press the button that has the keyboard focus, as Space does, in every
// window of the program (the style's buttons answer Space only). Fields keep their own
// Return. It watches the application object, which must exist when it is made.
class ButtonKeys : public QObject {
    Q_OBJECT
public:
    explicit ButtonKeys(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
