#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace mondrel::qtshell {

// Ends the application's event loop once the watched window has painted for
// the first time, so that a run measures start-up up to the first picture.
// The moment the first picture is complete (painted and handed to the window
// system) goes to standard output as "first-paint-ns N", N on the monotonic
// clock, for the benchmark that started the process to compare with its own
// start time. What the window itself put off until its first paint still
// runs before the loop ends.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Runs once the paint event, and the flush that ends it, are done.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-paint-ns %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

}  // namespace mondrel::qtshell
