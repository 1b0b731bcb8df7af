#pragma once
// Checks that a change on screen repaints every pixel it changes: the area is rendered whole before
// and after the change, every area painted meanwhile is recorded, and a pixel that differs between
// the two renderings but was not painted fails the test.

#include <QObject>
#include <QRegion>
#include <functional>

class QWidget;

namespace huebox::test {

class TRepaintCheck : public QObject {
public:
    // `area`: what is rendered whole (a window, or a panel shown as one); its paints are recorded.
    explicit TRepaintCheck(QWidget* area);
    // Records the paints of a widget inside the area too.
    void Watch(QWidget* widget);
    // Runs the change, lets the windows repaint what they ask to, and checks that every pixel in
    // which the renderings before and after differ was repainted. Returns how many differ.
    int ExpectRepaintCoversTheChange(const std::function<void()>& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
    QRegion painted_;
    bool recording_ = false;
};

} // namespace huebox::test
