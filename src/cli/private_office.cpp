#include "cli/private_office.h"

#include "sheet/no_spreadsheet_host.h"

#include <csignal>
#include <filesystem>
#include <unistd.h>

#ifdef VELMORA_HAVE_CALC
#include "calc/calc_host.h"
#include "calc/office_process.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#endif

namespace cli {

namespace fs = std::filesystem;

#ifdef VELMORA_HAVE_CALC

namespace {

// The office to end when the command is interrupted; 0 while there is none.
volatile std::sig_atomic_t officeToEnd = 0;
// Its pipe's socket, made ready before the office starts: a handler may only unlink it.
char pipeToRemove[512] = {};

extern "C" void endOfficeAndStop(int signal)
{
    if (officeToEnd > 0)
        ::kill(static_cast<pid_t>(officeToEnd), SIGKILL);
    if (pipeToRemove[0] != 0)
        ::unlink(pipeToRemove);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Long enough for an office to create a new profile on a slow, busy machine.
constexpr auto kStartTimeout = std::chrono::seconds(90);

}  // namespace

struct PrivateOffice::Impl {
    fs::path folder;
    std::string pipeSocket;  // a killed office leaves it behind
    std::unique_ptr<calc::OfficeProcess> process;
    std::unique_ptr<calc::CalcHost> host;
};

PrivateOffice::PrivateOffice() : impl_(std::make_unique<Impl>()) {}

PrivateOffice::~PrivateOffice()
{
    if (impl_->host)
        impl_->host->detach();
    if (impl_->process)
        impl_->process->kill();
    officeToEnd = 0;
    impl_->host.reset();
    if (!impl_->pipeSocket.empty()) {
        std::error_code ec;
        fs::remove(impl_->pipeSocket, ec);
    }
    pipeToRemove[0] = 0;
    if (!impl_->folder.empty()) {
        std::error_code ec;
        fs::remove_all(impl_->folder, ec);
    }
}

bool PrivateOffice::start(std::string& error)
{
    calc::OfficeOptions options;
    if (::access(options.program.c_str(), X_OK) != 0) {
        error = "LibreOffice is not installed (" + options.program + " is missing)";
        return false;
    }
    std::string pattern = (fs::temp_directory_path() / "velmora-cli-office-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "no temporary folder for LibreOffice's profile in " +
                fs::temp_directory_path().string();
        return false;
    }
    impl_->folder = pattern;
    options.profileDir = (impl_->folder / "profile").string();
    // The folder's name is unique on this machine; so is a pipe named after it.
    options.pipeName = "velmora_cli_" + impl_->folder.filename().string();
    options.headless = true;
    // The office's own temporary files go into the folder too, so that they go with it.
    const fs::path officeTemp = impl_->folder / "tmp";
    std::error_code ec;
    fs::create_directory(officeTemp, ec);
    if (!ec)
        ::setenv("TMPDIR", officeTemp.c_str(), 1);
    // Where LibreOffice keeps its pipes.
    impl_->pipeSocket = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + options.pipeName;
    if (impl_->pipeSocket.size() < sizeof pipeToRemove) {
        impl_->pipeSocket.copy(pipeToRemove, impl_->pipeSocket.size());
        pipeToRemove[impl_->pipeSocket.size()] = 0;
    }

    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, endOfficeAndStop);
    impl_->process = std::make_unique<calc::OfficeProcess>(options);
    if (!impl_->process->start()) {
        error = "LibreOffice (" + options.program + ") cannot be started";
        return false;
    }
    officeToEnd = impl_->process->pid();

    calc::CalcHost::Options hostOptions;
    hostOptions.office = options;
    impl_->host = std::make_unique<calc::CalcHost>(hostOptions);
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (true) {
        try {
            impl_->host->attach(false);
            return true;
        } catch (const sheet::SpreadsheetError&) {
        }
        // A new profile makes the office end once and start again under a new id.
        const bool alive = impl_->process->alive();
        officeToEnd = impl_->process->pid();
        if (!alive) {
            error = "LibreOffice ended while starting (exit code " +
                    std::to_string(impl_->process->exitCode()) + ")";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error = "LibreOffice did not answer within 90 seconds";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

sheet::SpreadsheetHost& PrivateOffice::host() { return *impl_->host; }

#else

// A build without the Calc host has no office to start.
struct PrivateOffice::Impl {
    sheet::NoSpreadsheetHost host;
};

PrivateOffice::PrivateOffice() : impl_(std::make_unique<Impl>()) {}
PrivateOffice::~PrivateOffice() = default;

bool PrivateOffice::start(std::string& error)
{
    error = "this velmora-cli was built without LibreOffice support";
    return false;
}

sheet::SpreadsheetHost& PrivateOffice::host() { return impl_->host; }

#endif

}  // namespace cli
