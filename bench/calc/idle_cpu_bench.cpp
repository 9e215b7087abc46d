// The CPU that Velmora takes while it sits idle beside an idle Calc, with its DockingTimer
// ticking: the real program on an X server of the benchmark's own (Xvfb with openbox),
// beside a visible Calc that it links through the display's pipe, measured from the
// process's user and system time over 60 seconds. Goal: under 1 % of one core; the program
// says so at the end and exits with 1 when it is missed.
//
// `--idle_seconds=N` measures over N seconds instead, for a quick try. Without Xvfb, openbox
// or soffice the measurement is skipped. Everything the benchmark starts runs in process
// groups that are ended at the end, also after a failure or an interrupt, and its files live
// in a temporary folder that goes at the end.

#include "app/file_locations.h"
#include "calc/pipe_name.h"
#include "platform/x11/x11_window_tree.h"
#include "process_group.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using calc_bench::ProcessGroup;
using TopLevel = platform::Desktop::TopLevelWindow;

constexpr double kGoalPercent = 1.0;
constexpr int kDefaultSeconds = 60;
// A loaded machine starts an office slowly, the first time with a new profile.
constexpr int kCalcStartMs = 300000;
constexpr int kDockedMs = 120000;
// After docking, the start-up's own work (fonts, the first links) is left to settle.
constexpr int kSettleMs = 5000;

std::string pathVariable()
{
    const char* path = std::getenv("PATH");
    return path != nullptr ? path : "/usr/bin:/bin";
}

std::string findProgram(const char* name)
{
    std::stringstream folders(pathVariable());
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

template <class Done>
bool waitFor(Done&& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return true;
}

std::string lastLines(const fs::path& file, int count)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string tail;
    for (size_t i = lines.size() > size_t(count) ? lines.size() - size_t(count) : 0;
         i < lines.size(); ++i)
        tail += "  " + lines[i] + '\n';
    return tail;
}

// Calc with a profile that opens no tip of the day over the workbook.
void writeOfficeProfile(const fs::path& home)
{
    const fs::path user = home / ".config/libreoffice/4/user";
    fs::create_directories(user);
    std::ofstream(user / "registrymodifications.xcu")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name="
           "\"ShowTipOfTheDay\" oor:op=\"fuse\"><value>false</value></prop></item>\n"
           "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
           "oor:op=\"fuse\"><value>false</value></prop></item>\n"
           "</oor:items>\n";
}

// The program's user and system time so far, in clock ticks.
std::optional<long long> cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The name in parentheses may hold blanks: the fields are counted after its end.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // From the third field (state) on: utime is the 14th, stime the 15th.
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            utime = std::stoll(field);
        if (n == 15)
            stime = std::stoll(field);
    }
    if (!fields)
        return std::nullopt;
    return utime + stime;
}

// An X server, a window manager, Calc and Velmora of the benchmark's own.
class IdleDesktop final {
public:
    struct Tools {
        std::string xvfb;
        std::string openbox;
        std::string soffice;
        std::string missing() const
        {
            std::string names;
            for (const auto& [path, name] :
                 {std::pair{xvfb, "Xvfb"}, {openbox, "openbox"}, {soffice, "soffice"}})
                if (path.empty())
                    names += std::string(names.empty() ? "" : ", ") + name;
            return names;
        }
    };

    IdleDesktop(Tools tools, fs::path folder) : tools_(std::move(tools)), folder_(std::move(folder))
    {
    }
    ~IdleDesktop()
    {
        // Velmora first, so that it does not see Calc go; the X server last.
        velmora_.reset();
        calc_.reset();
        if (display_ != nullptr)
            XCloseDisplay(display_);
        openbox_.reset();
        xvfb_.reset();
    }
    IdleDesktop(const IdleDesktop&) = delete;
    IdleDesktop& operator=(const IdleDesktop&) = delete;

    // Starts everything and waits until Calc stands docked beside Velmora; the reason when
    // it could not.
    std::string start(const std::string& velmoraPath)
    {
        if (std::string why = startXServer(); !why.empty())
            return why;
        env_ = {"PATH=" + pathVariable(),
                "HOME=" + (folder_ / "home").string(),
                "XDG_CONFIG_HOME=" + (folder_ / "home/.config").string(),
                "XDG_RUNTIME_DIR=" + (folder_ / "run").string(), "DISPLAY=" + displayName_,
                "LANG=C.UTF-8", "QT_QPA_PLATFORM=xcb"};
        fs::create_directories(folder_ / "run");
        ::chmod((folder_ / "run").c_str(), 0700);
        writeOfficeProfile(folder_ / "home");

        openbox_ = std::make_unique<ProcessGroup>(
            std::vector<std::string>{tools_.openbox, "--sm-disable"}, env_,
            (folder_ / "openbox.log").string());
        if (!waitFor([&] { return platform::x11::windowManagerRuns(display_); }, 15000))
            return "openbox did not start";

        calc_ = std::make_unique<ProcessGroup>(
            std::vector<std::string>{tools_.soffice, "--calc", "--norestore", "--nologo",
                                     "--nolockcheck",
                                     "--accept=pipe,name=" + calc::officePipeName(displayName_) +
                                         ";urp;StarOffice.ComponentContext"},
            env_, (folder_ / "calc.log").string());
        if (!waitFor([&] { return shown(QStringLiteral("libreoffice-calc")).has_value(); },
                     kCalcStartMs))
            return "Calc's window did not appear";

        // A copy of the program with its marker, so that its settings file is made here.
        const fs::path programFolder = folder_ / "program";
        fs::create_directories(programFolder);
        fs::copy_file(velmoraPath, programFolder / "velmora");
        std::ofstream(programFolder / app::kBesideProgramMarker) << "benchmark\n";
        velmora_ = std::make_unique<ProcessGroup>(
            std::vector<std::string>{(programFolder / "velmora").string()}, env_,
            velmoraLog().string());
        if (!waitFor([&] { return docked() || !velmora_->running(); }, kDockedMs) ||
            !velmora_->running())
            return "Calc was not docked beside Velmora (" + windowsNow() + ")";
        // The window manager may still move Velmora's window once: the next tick docks again.
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
        if (!waitFor([&] { return docked(); }, 10000))
            return "Calc did not stay docked beside Velmora (" + windowsNow() + ")";
        return {};
    }

    ProcessGroup& velmora() { return *velmora_; }
    fs::path velmoraLog() const { return folder_ / "velmora.log"; }

    // Calc's window stands left of Velmora's, its right edge at Velmora's frame (a pixel or
    // two either way for rounding).
    bool docked()
    {
        constexpr int kSlack = 2;
        const auto velmora = shown(QStringLiteral("Velmora"));
        const auto sheet = shown(QStringLiteral("libreoffice-calc"));
        return velmora && sheet &&
               std::abs(sheet->frame.right() + 1 - velmora->frame.left()) <= kSlack &&
               sheet->frame.left() <= kSlack;
    }

    // Where the two windows' frames stand, for the report and a failure's message.
    std::string windowsNow()
    {
        const auto describe = [&](const char* name, const QString& windowClass) {
            const auto w = platform::x11::findMainWindow(display_, windowClass);
            if (!w)
                return std::string(name) + " not found";
            return std::string(name) + (w->shown ? " at " : " hidden at ") +
                   std::to_string(w->frame.x()) + "," + std::to_string(w->frame.y()) + " " +
                   std::to_string(w->frame.width()) + "x" + std::to_string(w->frame.height());
        };
        return describe("Velmora", QStringLiteral("Velmora")) + ", " +
               describe("Calc", QStringLiteral("libreoffice-calc"));
    }

private:
    std::string startXServer()
    {
        // Xvfb takes a free display and writes its number to its output.
        const fs::path log = folder_ / "xvfb.log";
        xvfb_ = std::make_unique<ProcessGroup>(
            std::vector<std::string>{tools_.xvfb, "-displayfd", "1", "-screen", "0",
                                     "1366x768x24", "-nolisten", "tcp"},
            std::vector<std::string>{"PATH=" + pathVariable()}, log.string());
        const bool numbered = waitFor(
            [&] {
                std::ifstream in(log);
                for (std::string line; std::getline(in, line);)
                    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                        displayName_ = ":" + line;
                        return true;
                    }
                return false;
            },
            15000);
        if (!numbered)
            return "Xvfb did not start";
        if (!waitFor([&] { return (display_ = XOpenDisplay(displayName_.c_str())) != nullptr; },
                     15000))
            return "Xvfb did not take connections";
        return {};
    }

    std::optional<TopLevel> shown(const QString& windowClass)
    {
        auto window = platform::x11::findMainWindow(display_, windowClass);
        if (!window || !window->shown)
            return std::nullopt;
        return window;
    }

    Tools tools_;
    fs::path folder_;
    std::vector<std::string> env_;
    std::string displayName_;
    Display* display_ = nullptr;
    std::unique_ptr<ProcessGroup> xvfb_;
    std::unique_ptr<ProcessGroup> openbox_;
    std::unique_ptr<ProcessGroup> calc_;
    std::unique_ptr<ProcessGroup> velmora_;
};

IdleDesktop* desktop = nullptr;
std::string skipped;  // why nothing is measured, when a tool is missing
int idleSeconds = kDefaultSeconds;
std::optional<double> measuredPercent;

void BM_VelmoraIdleBesideCalc(benchmark::State& state)
{
    if (desktop == nullptr) {
        state.SkipWithError(skipped.c_str());
        return;
    }
    const pid_t pid = desktop->velmora().pid();
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    for (auto _ : state) {
        const auto before = cpuTicks(pid);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        const auto after = cpuTicks(pid);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!before || !after || !desktop->velmora().running()) {
            state.SkipWithError("Velmora ended while it was measured");
            return;
        }
        const double cpuSeconds = double(*after - *before) / double(ticksPerSecond);
        measuredPercent = cpuSeconds / seconds * 100.0;
        state.counters["cpu_percent"] = *measuredPercent;
    }
}
BENCHMARK(BM_VelmoraIdleBesideCalc)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// `--idle_seconds=N` is the benchmark's own; the rest go to Google Benchmark.
void takeOwnArguments(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr const char* kOption = "--idle_seconds=";
        if (std::strncmp(argv[i], kOption, std::strlen(kOption)) == 0)
            idleSeconds = std::max(1, std::atoi(argv[i] + std::strlen(kOption)));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

void endOnSignal(int signal)
{
    ProcessGroup::killAllFromSignal();
    ::_exit(128 + signal);
}

}  // namespace

int main(int argc, char** argv)
{
    takeOwnArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, endOnSignal);

    const IdleDesktop::Tools tools{findProgram("Xvfb"), findProgram("openbox"),
                                   findProgram("soffice")};
    int status = 0;
    char dir[] = "/tmp/velmora-idle-XXXXXX";
    if (const std::string missing = tools.missing(); !missing.empty()) {
        skipped = "skipped: not installed: " + missing;
        benchmark::RunSpecifiedBenchmarks();
    } else if (::mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        status = 1;
    } else {
        {
            IdleDesktop session(tools, dir);
            if (const std::string why = session.start(VELMORA_PATH); !why.empty()) {
                std::fprintf(stderr, "%s; the end of Velmora's output:\n%s", why.c_str(),
                             lastLines(session.velmoraLog(), 10).c_str());
                status = 1;
            } else {
                std::printf("measured with %s\n", session.windowsNow().c_str());
                desktop = &session;
                benchmark::RunSpecifiedBenchmarks();
                desktop = nullptr;
            }
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    if (measuredPercent) {
        const bool met = *measuredPercent < kGoalPercent;
        std::printf("Velmora idle beside Calc: %.2f %% of one core over %d s (goal: under "
                    "%.0f %%)%s\n",
                    *measuredPercent, idleSeconds, kGoalPercent, met ? "" : " - goal missed");
        if (!met)
            status = 1;
    }
    benchmark::Shutdown();
    return status;
}
