// Builds a sample installation of version 1.10, not yet updated, to try the
// updater on:  renewkit_make_sample <directory> [<sources directory>]
#include "SampleInstallation.h"

#include <automation/Error.h>

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <directory> [<sources directory>]\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        const auto sources =
            argc == 3 ? renewkit::sample::ReadSources(argv[2]) : renewkit::sample::SampleSources();
        renewkit::sample::BuildInstallation(dir, sources);
        std::printf("sample installation in %s\n", dir.string().c_str());
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
