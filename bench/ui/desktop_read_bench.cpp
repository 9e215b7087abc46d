#include "platform/x11/x11_desktop.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

// What a DockingTimer tick asks the X server about the spreadsheet's window: where it is,
// whether it is shown, and which window is active. Run on an X display (under a window
// manager for the real count of requests), e.g.
//   xvfb-run -a sh -c 'openbox & sleep 1; build/bench/desktop_read_bench'
// Goal: well under 1 % of one core at 20 ticks a second, i.e. under 500 microseconds.

namespace {

const char* display()
{
    return std::getenv("DISPLAY");
}

// A stand-in for the spreadsheet's main window, made by "another program" (a connection
// of its own).
struct OtherWindow {
    Display* dpy = XOpenDisplay(display());
    Window window = 0;

    OtherWindow()
    {
        if (dpy == nullptr)
            return;
        window = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 800, 700, 0, 0, 0);
        XClassHint hint{const_cast<char*>("bench"), const_cast<char*>("velmora-bench-sheet")};
        XSetClassHint(dpy, window, &hint);
        XMapWindow(dpy, window);
        XSync(dpy, False);
    }
    ~OtherWindow()
    {
        if (dpy != nullptr)
            XCloseDisplay(dpy);
    }
};

void BM_TickReadsTheSpreadsheetWindow(benchmark::State& bench)
{
    OtherWindow other;
    platform::X11Desktop desktop(display());
    if (other.window == 0 || !desktop.hasDisplay()) {
        bench.SkipWithError("no X display");
        return;
    }
    for (auto _ : bench) {
        benchmark::DoNotOptimize(desktop.describeWindow(other.window));
        benchmark::DoNotOptimize(desktop.activeWindow());
    }
}
BENCHMARK(BM_TickReadsTheSpreadsheetWindow)->Unit(benchmark::kMicrosecond);

// Looking for the window among all of them, as happens once a second while it is missing.
void BM_SearchForTheSpreadsheetWindow(benchmark::State& bench)
{
    OtherWindow other;
    platform::X11Desktop desktop(display());
    if (other.window == 0 || !desktop.hasDisplay()) {
        bench.SkipWithError("no X display");
        return;
    }
    for (auto _ : bench)
        benchmark::DoNotOptimize(desktop.findMainWindow(QStringLiteral("velmora-bench-sheet")));
}
BENCHMARK(BM_SearchForTheSpreadsheetWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (display() == nullptr)
        std::fprintf(stderr, "desktop_read_bench needs an X display (DISPLAY)\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
