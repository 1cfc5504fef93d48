#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/OpenURL.h"
#include "platform/desktop/UrlOpener.h"

// Points the URL opener at record_opener.sh for one test, which writes down
// every command line it receives.
class RecordingOpener {
public:
    explicit RecordingOpener(const std::string& folder) : mLog(folder + "opened.log")
    {
        setenv("FACETFALL_OPENER_LOG", mLog.c_str(), 1);
        platform::SetURLOpener(std::string(FACETFALL_SOURCE_DIR) + "/tests/services/record_opener.sh");
    }
    ~RecordingOpener() { platform::SetURLOpener(""); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // Every command line received so far, each as its list of arguments.
    // The opener runs beside the game, so this waits (bounded) for count.
    std::vector<std::vector<std::string>> CommandLines(size_t count = 0) const
    {
        std::vector<std::vector<std::string>> lines;
        for (int tries = 0; tries < 500; tries++) {
            lines = Read();
            if (lines.size() >= count) break;
            usleep(10000);
        }
        return lines;
    }

private:
    std::vector<std::vector<std::string>> Read() const
    {
        std::vector<std::vector<std::string>> lines;
        std::ifstream in(mLog);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            size_t start = 0;
            for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
                fields.push_back(line.substr(start, tab - start));
            if (fields.empty()) continue;
            const size_t count = static_cast<size_t>(std::atoi(fields[0].c_str()));
            if (fields.size() != count + 1) continue;  // not written whole yet
            lines.emplace_back(fields.begin() + 1, fields.end());
        }
        return lines;
    }

    std::string mLog;
};
