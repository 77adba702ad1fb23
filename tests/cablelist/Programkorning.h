#pragma once
// The program started in its cable-list mode with no display to reach and the toolkit told
// to use one, so that a window or toolkit started by mistake fails the run; what it prints
// is caught in files.
#ifdef DIM_PROGRAM

#include "tests/cablelist/Tillfalligmapp.h"

#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace dim::test {

struct Korning {
    int status = -1;
    std::string ut, fel;
};

inline std::vector<std::string> miljoUtanSkarm()
{
    const auto skarm = [](const std::string& v) {
        for (const char* namn : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
            if (v.rfind(namn, 0) == 0) return true;
        return false;
    };
    std::vector<std::string> ut;
    for (char** e = environ; *e; ++e)
        if (!skarm(*e)) ut.emplace_back(*e);
    ut.push_back("QT_QPA_PLATFORM=xcb");
    return ut;
}

inline std::vector<char*> pekare(std::vector<std::string>& s)
{
    std::vector<char*> ut;
    for (std::string& t : s) ut.push_back(t.data());
    ut.push_back(nullptr);
    return ut;
}

// Started with standard out to utfil (by default a file in fangst); -1 when it cannot start.
inline pid_t starta(const Tillfalligmapp& fangst, std::vector<std::string> arg, std::string utfil = {})
{
    arg.insert(arg.begin(), DIM_PROGRAM);
    std::vector<std::string> miljo = miljoUtanSkarm();
    std::vector<char*> argv = pekare(arg), envp = pekare(miljo);
    if (utfil.empty()) utfil = fangst / "stdout";
    const std::string felfil = fangst / "stderr";

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, utfil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, felfil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, DIM_PROGRAM, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (r == 0) return pid;
    ADD_FAILURE() << "cannot start " << DIM_PROGRAM << ": " << std::strerror(r);
    return -1;
}

inline Korning vanta(const Tillfalligmapp& fangst, pid_t pid)
{
    Korning k;
    if (pid < 0) return k;
    int st = 0;
    waitpid(pid, &st, 0);
    if (WIFEXITED(st))
        k.status = WEXITSTATUS(st);
    else
        ADD_FAILURE() << "the program ended by a signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    k.ut = Las(fangst / "stdout");
    k.fel = Las(fangst / "stderr");
    return k;
}

inline Korning kor(const Tillfalligmapp& fangst, std::vector<std::string> arg, std::string utfil = {})
{
    return vanta(fangst, starta(fangst, std::move(arg), std::move(utfil)));
}

}  // namespace dim::test

#endif
