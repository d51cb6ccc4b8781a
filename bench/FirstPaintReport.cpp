// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up probes. At the first paint of a window it writes the monotonic time, the
// resident memory and the number of widgets to descriptor 3, then ends the program at once.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kReport = 3;

long long ResidentBytes() {
    long long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Queued: the whole window is painted and flushed before the report.
            QMetaObject::invokeMethod(this, &FirstPaint::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char text[128];
        const int length =
            std::snprintf(text, sizeof text, "%lld %lld %d\n", now.tv_sec * 1000000000LL + now.tv_nsec,
                          ResidentBytes(), int(QApplication::allWidgets().size()));
        [[maybe_unused]] const auto written = write(kReport, text, std::size_t(length));
        _exit(0);
    }

    bool seen_ = false;
};

void InstallFirstPaintReport() {
    qApp->installEventFilter(new FirstPaint(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintReport)
