#pragma once

#include "ChildProcess.h"

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace testing_support {

// A user to become in a child process: who owns files, and which groups count for access.
struct Account {
    uid_t user;
    gid_t group;
    std::vector<gid_t> groups; // supplementary
};

inline const Account nobody { 65534, 65534, {} };

inline bool isSuperuser() { return ::geteuid() == 0; }

inline constexpr char needsTheSuperuser[]
    = "needs the superuser, to give files to other users and to become them (CI runs as root)";

// Runs work in a forked child that has become `account` for good, as a copy of the program run
// by that user would be. Only the superuser can do this; the child fails with 124 otherwise.
inline pid_t startChildAs(const Account& account, const std::function<int()>& work)
{
    return startChildProcess([&] {
        if (::setgroups(account.groups.size(), account.groups.data()) != 0 || ::setgid(account.group) != 0
            || ::setuid(account.user) != 0)
            return 124;
        return work();
    });
}

inline int runAs(const Account& account, const std::function<int()>& work)
{
    return exitStatusOf(startChildAs(account, work));
}

// Folder and file permissions bind the superuser only once it has dropped to an ordinary user;
// anyone else already is one.
inline int runAsOrdinaryUser(const std::function<int()>& work)
{
    return isSuperuser() ? runAs(nobody, work) : runInChildProcess(work);
}

} // namespace testing_support
