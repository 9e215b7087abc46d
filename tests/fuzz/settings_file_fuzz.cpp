// The settings file: whatever a file holds, loading it, padding the image as the orange window
// does and saving it loses no line; a second load gives the same image.

#include "files/whole_file.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path scratch(const char* name)
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("velmora-settings-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir / name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto path = scratch(settings::SettingsFile::fileName());
    FUZZ_CHECK(files::writeWholeFile(path, bytes).ok());

    settings::SettingsFile settings;
    FUZZ_CHECK(settings.load(path));
    const std::vector<std::string> lines = files::splitLines(bytes);
    FUZZ_CHECK(settings.lineCount() == static_cast<int>(lines.size()));
    settings.padShortImage();
    FUZZ_CHECK(settings.lineCount() >= 50);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        FUZZ_CHECK(settings.line(i) == lines[static_cast<size_t>(i)]);

    FUZZ_CHECK(settings.save(path).ok());
    settings::SettingsFile again;
    FUZZ_CHECK(again.load(path));
    FUZZ_CHECK(again.lineCount() == settings.lineCount());
    for (int i = 0; i < settings.lineCount(); ++i)
        FUZZ_CHECK(again.line(i) == settings.line(i));
    return 0;
}
