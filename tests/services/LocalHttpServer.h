#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/Program.h"
#include "tests/common/TempFolder.h"

// The test web server of http_server.py, started on 127.0.0.1 and a free
// port for one test suite and stopped at its end. It logs every request's
// path, so a test can tell which requests really went out. With tls it
// speaks HTTPS with a certificate of its own for 127.0.0.1, made for the
// run, which no system trusts (CertificatePath() names it).
class LocalHttpServer {
public:
    explicit LocalHttpServer(bool tls = false) : mTls(tls)
    {
        if (!mFolder.Ok()) return;
        mLogPath = mFolder.File("requests.log");
        mCertPath = mFolder.File("cert.pem");
        mKeyPath = mFolder.File("key.pem");
        if (tls && !MakeCertificate()) return;

        int out[2];
        if (pipe(out) != 0) return;
        const std::string script = std::string(FACETFALL_SOURCE_DIR) + "/tests/services/http_server.py";
        mPid = fork();
        if (mPid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            if (mTls)
                execlp("python3", "python3", script.c_str(), mLogPath.c_str(), mCertPath.c_str(), mKeyPath.c_str(),
                       static_cast<char*>(nullptr));
            else
                execlp("python3", "python3", script.c_str(), mLogPath.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        if (mPid < 0) {
            close(out[0]);
            return;
        }
        // The first line is the port; reading it also waits until the
        // server listens.
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        mPort = std::atoi(line.c_str());
    }

    ~LocalHttpServer()
    {
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Running() const { return mPort > 0; }
    int Port() const { return mPort; }
    std::string Url(const std::string& path) const
    {
        return std::string(mTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(mPort) + path;
    }
    const std::string& CertificatePath() const { return mCertPath; }

    // The paths requested so far, oldest first.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> paths;
        std::ifstream log(mLogPath);
        std::string line;
        while (std::getline(log, line)) paths.push_back(line);
        return paths;
    }
    void ClearRequests() const { std::ofstream(mLogPath, std::ios::trunc); }

private:
    bool MakeCertificate() const
    {
        testing_game::Program openssl;
        openssl.args = {"openssl",
                        "req",
                        "-x509",
                        "-newkey",
                        "ec",
                        "-pkeyopt",
                        "ec_paramgen_curve:prime256v1",
                        "-nodes",
                        "-days",
                        "1",
                        "-subj",
                        "/CN=127.0.0.1",
                        "-addext",
                        "subjectAltName=IP:127.0.0.1",
                        "-keyout",
                        mKeyPath,
                        "-out",
                        mCertPath};
        openssl.errorsFile = mFolder.File("openssl.txt");
        return testing_game::RunProgram(openssl).Succeeded();
    }

    bool mTls = false;
    std::string mCertPath;
    std::string mKeyPath;
    pid_t mPid = -1;
    int mPort = 0;
    TempFolder mFolder{"facetfall-http"};
    std::string mLogPath;
};
