/*
 * Dispatches velmora-cli: the first argument names a command, and the remaining words go to that
 * command's run function. No arguments prints the general help to standard error with the usage
 * status. --version and the help words are answered before any command runs. A command counts as
 * known only when helpText has text for it, and a --help or -h anywhere among its words prints
 * that command's help instead of running it.
 */
#include "app/version.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/io.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

bool asksForHelp(const std::vector<std::string>& words)
{
    return std::any_of(words.begin(), words.end(),
                       [](const std::string& w) { return w == "--help" || w == "-h"; });
}

void printHelp(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        std::fputs(cli::helpText("").data(), stderr);
        return cli::kExitUsage;
    }
    const std::string& command = all[0];
    const std::vector<std::string> words(all.begin() + 1, all.end());
    if (command == "--version") {
        std::printf("velmora-cli %s\n", app::kVersion);
        return cli::kExitOk;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        printHelp(cli::helpText(words.empty() ? "" : words[0]));
        return cli::kExitOk;
    }
    // An empty help text is what marks a command as unknown, so a new command needs help text as
    // well as its own branch below.
    if (cli::helpText(command).empty()) {
        cli::complain("unknown command " + command + "; see velmora-cli --help");
        return cli::kExitUsage;
    }
    if (asksForHelp(words)) {
        printHelp(cli::helpText(command));
        return cli::kExitOk;
    }
    try {
        if (command == "expand")
            return cli::runExpand(words);
        if (command == "ctk")
            return cli::runCtk(words);
        if (command == "import")
            return cli::runImport(words);
        if (command == "tables")
            return cli::runTables(words);
        if (command == "convert")
            return cli::runConvert(words);
        // Any known command not matched above runs as feed correction; a new command without its
        // own branch would land here.
        return cli::runFeedCorrection(words);
    } catch (const std::exception& e) {
        // Nothing a user types should get here; if it does, say so rather than abort.
        cli::complain(command + ": internal error: " + e.what());
        return cli::kExitRefused;
    }
}
