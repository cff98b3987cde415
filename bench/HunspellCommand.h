#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace lexitile::bench {

// Seconds for the `hunspell -l` command on a file of words, start-up and dictionary load
// included: what a checker started per call costs. flagged gets the number of lines it printed.
inline double TimeHunspellCommand(const std::filesystem::path& words, const char* variant,
                                  int& flagged) {
    const std::string command =
        std::string("hunspell -l -d ") + variant + " < '" + words.string() + "'";
    const auto t0 = std::chrono::steady_clock::now();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        std::abort();
    flagged = 0;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        flagged += c == '\n';
    const int status = ::pclose(pipe);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (status != 0) {
        std::fprintf(stderr, "`%s` failed (status %d); is hunspell installed?\n", command.c_str(),
                     status);
        std::exit(1);
    }
    return s;
}

}  // namespace lexitile::bench
