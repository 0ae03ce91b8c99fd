#include "scores/LogFile.h"

#include "scores/FileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace scores {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A signal handler whose only effect is to interrupt the call the signal arrives in.
void doNothing(int) { }

// What the kernel allows before it reports a loop (SYMLOOP_MAX on Linux).
constexpr int mostLinksFollowed = 40;
constexpr std::chrono::milliseconds firstLockPause { 1 };
constexpr std::chrono::milliseconds longestLockPause { 20 };

LogProblem problemOf(int error)
{
    switch (error) {
    case EAGAIN:
        return LogProblem::Busy;
    case ENOLCK:
    case EOPNOTSUPP:
        return LogProblem::NoLocks;
    case EACCES:
    case EPERM:
    case EROFS:
        return LogProblem::NotPermitted;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return LogProblem::NoRoom;
    case ENOENT:
    case ENOTDIR:
        return LogProblem::NoFolder;
    default:
        return LogProblem::Failed;
    }
}

// Whether a path names nothing at all (as opposed to something we may not see).
bool namesNothing(int error) { return error == ENOENT || error == ENOTDIR; }

// The status of what a path names, or nothing when it names nothing. Anything other than a
// regular file is refused here, before an open could block on it.
std::optional<struct stat> regularFileStatus(const fs::path& path)
{
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        if (namesNothing(errno))
            return std::nullopt;
        throwLogFailure("stat");
    }
    if (!S_ISREG(status.st_mode))
        throwNotARegularFile();
    return status;
}

enum class LockOutcome { Held, Busy, Refused };

// Interrupts a blocking flock of this thread at the deadline, and every few milliseconds after
// it should one signal come before the call. SIGALRM with a handler that does nothing and no
// SA_RESTART: the call returns EINTR.
class LockTimer {
public:
    explicit LockTimer(Clock::time_point deadline)
    {
        static const bool handled = [] {
            struct sigaction action = {};
            action.sa_handler = doNothing;
            sigemptyset(&action.sa_mask);
            return ::sigaction(SIGALRM, &action, nullptr) == 0;
        }();
        sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = SIGALRM;
        event._sigev_un._tid = static_cast<pid_t>(::gettid());
        armed_ = handled && ::timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
        if (!armed_)
            return;
        const auto left = std::max<Clock::duration>(deadline - Clock::now(), std::chrono::microseconds(1));
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        itimerspec times {};
        times.it_value = { static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count()) };
        times.it_interval = { 0, repeatNanoseconds };
        ::timer_settime(timer_, 0, &times, nullptr);
    }
    LockTimer(const LockTimer&) = delete;
    LockTimer& operator=(const LockTimer&) = delete;
    ~LockTimer()
    {
        if (armed_)
            ::timer_delete(timer_);
    }

    bool armed() const { return armed_; }

private:
    static constexpr long repeatNanoseconds = 5'000'000;
    timer_t timer_ {};
    bool armed_ = false;
};

// Waits for the lock in the kernel's queue until the deadline: a copy that only polled could
// be passed over again and again. A timer interrupts the wait, as a blocking flock could not be
// given up otherwise when the copy holding the lock has been stopped. Where no timer can be
// made, it tries in short pauses instead. NFS refuses an exclusive lock on a descriptor open for
// reading only (Refused).
LockOutcome lockBefore(int descriptor, int operation, Clock::time_point deadline)
{
    std::chrono::milliseconds pause = firstLockPause;
    std::optional<LockTimer> timer;
    for (;;) {
        const bool blocking = timer && timer->armed();
        if (::flock(descriptor, operation | (blocking ? 0 : LOCK_NB)) == 0)
            return LockOutcome::Held;
        if (errno == EBADF)
            return LockOutcome::Refused;
        if (errno != EWOULDBLOCK && errno != EINTR)
            throwLogFailure("flock");
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return LockOutcome::Busy;
        if (!timer) {
            timer.emplace(deadline);
            continue;
        }
        if (!blocking) {
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, longestLockPause);
        }
    }
}

bool namesFileOf(const fs::path& path, int descriptor)
{
    struct stat named = {};
    if (::stat(path.c_str(), &named) != 0)
        return false;
    const struct stat open = statusOf(descriptor);
    return named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

struct OpenedLog {
    FileDescriptor descriptor;
    bool writable = true;
};

// A missing log is created for appending and for the viewer, which opens the log for writing
// when it may (the records still waiting go in first) and for reading otherwise. Only a log
// opened just to be read may be missing.
std::optional<OpenedLog> openFor(const fs::path& file, LockedLog::Use use)
{
    constexpr int appending = O_APPEND | neverBlock;
    OpenedLog opened;
    if (use == LockedLog::Use::Read) {
        opened.descriptor = openDescriptor(file, O_RDONLY | neverBlock);
        opened.writable = false;
        if (!opened.descriptor.isOpen() && namesNothing(errno))
            return std::nullopt;
    } else {
        opened.descriptor = openCreatingShared(file, O_RDWR | appending);
        // A log that may not be written, or lies on a read-only mount, may still be read.
        if (!opened.descriptor.isOpen() && (errno == EACCES || errno == EROFS)) {
            const bool forAppending = use == LockedLog::Use::Append;
            opened.descriptor = forAppending ? openCreatingShared(file, O_WRONLY | appending)
                                             : openDescriptor(file, O_RDONLY | neverBlock);
            opened.writable = forAppending;
            if (!opened.descriptor.isOpen() && namesNothing(errno))
                throwLogFailure("open", EACCES); // a log that may not be created
        }
    }
    if (!opened.descriptor.isOpen())
        throwLogFailure("open");
    requireRegularFile(opened.descriptor);
    return opened;
}

} // namespace

LogFailure::LogFailure(LogProblem problem, const std::string& reason)
    : std::runtime_error(reason)
    , problem_(problem)
{
}

void throwLogFailure(const char* call, int error)
{
    throw LogFailure(problemOf(error), std::string(call) + ": " + std::generic_category().message(error));
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

fs::path followLinks(const fs::path& path)
{
    fs::path current = path;
    for (int hop = 0; hop < mostLinksFollowed; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(current, error))
            return current;
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

fs::path folderOf(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

FileDescriptor::FileDescriptor(int descriptor)
    : descriptor_(descriptor)
{
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() { close(); }

bool FileDescriptor::close()
{
    if (descriptor_ < 0)
        return true;
    // Linux frees the descriptor even when close fails, so it is never closed twice.
    return ::close(std::exchange(descriptor_, -1)) == 0;
}

void createFileIfMissing(const fs::path& path)
{
    if (regularFileStatus(path))
        return;
    const FileDescriptor created = openCreatingShared(path, O_WRONLY | neverBlock);
    if (!created.isOpen())
        throwLogFailure("open");
}

std::optional<LockedLog> LockedLog::open(const fs::path& file, Use use, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    for (;;) {
        regularFileStatus(file);
        std::optional<OpenedLog> opened = openFor(file, use);
        if (!opened)
            return std::nullopt;
        const int descriptor = opened->descriptor.get();
        bool exclusive = use != Use::Read;
        LockOutcome lock = lockBefore(descriptor, exclusive ? LOCK_EX : LOCK_SH, deadline);
        if (lock == LockOutcome::Refused && use == Use::ReadAndCut && !opened->writable) {
            exclusive = false;
            lock = lockBefore(descriptor, LOCK_SH, deadline);
        }
        if (lock == LockOutcome::Refused)
            throwLogFailure("flock", EBADF);
        if (lock == LockOutcome::Busy)
            throw LogFailure(LogProblem::Busy, "flock: held by another copy");
        if (namesFileOf(file, descriptor))
            return LockedLog(file, std::move(opened->descriptor), opened->writable, exclusive);
        // A cut renamed a new log over the one locked: lock that one.
        if (Clock::now() >= deadline)
            throw LogFailure(LogProblem::Busy, "flock: the log was replaced while it was locked");
    }
}

LockedLog::LockedLog(fs::path path, FileDescriptor descriptor, bool writable, bool exclusive)
    : path_(std::move(path))
    , descriptor_(std::move(descriptor))
    , writable_(writable)
    , exclusive_(exclusive)
{
}

std::uint64_t LockedLog::size() const
{
    return static_cast<std::uint64_t>(statusOf(descriptor_.get()).st_size);
}

void LockedLog::readAt(std::uint64_t offset, std::span<char> into) const
{
    readAllAt(descriptor_.get(), offset, into);
}

bool LockedLog::endsWithLineEnd() const
{
    const std::uint64_t length = size();
    if (length == 0)
        return true;
    char last = 0;
    if ((::fcntl(descriptor_.get(), F_GETFL) & O_ACCMODE) == O_WRONLY
        || ::pread(descriptor_.get(), &last, 1, static_cast<off_t>(length - 1)) != 1)
        return false;
    return last == '\n' || last == '\r';
}

void LockedLog::appendDurably(std::string_view bytes)
{
    const auto sizeBefore = static_cast<off_t>(size());
    try {
        writeAll(descriptor_.get(), bytes);
        syncData(descriptor_.get());
    } catch (const LogFailure& failure) {
        if (::ftruncate(descriptor_.get(), sizeBefore) == 0)
            throw LogFailure(failure.problem(), std::string("log left as it was, ") + failure.what());
        // The log holds the whole record and cannot lose it again: written once more, it would
        // stand in it twice. It counts as written, though perhaps not yet on the disk.
        if (size() == static_cast<std::uint64_t>(sizeBefore) + bytes.size()) {
            std::cerr << "score log: " << failure.what()
                      << "; the record stands in the log and is kept there\n";
            return;
        }
        throw LogFailure(failure.problem(), std::string("cutting back failed, ") + failure.what());
    }
}

void LockedLog::rewrite(int source, std::uint64_t start, std::uint64_t end, std::string_view after,
    const std::function<void()>& emptied)
{
    // Opened for appending, the log takes every write at its end: at its start once empty.
    if (::ftruncate(descriptor_.get(), 0) != 0)
        throwLogFailure("empty the log");
    if (emptied)
        emptied();
    copyRange(source, start, end, descriptor_.get());
    writeAll(descriptor_.get(), after);
    syncData(descriptor_.get());
}

void LockedLog::empty()
{
    if (::ftruncate(descriptor_.get(), 0) != 0)
        throwLogFailure("ftruncate");
    syncData(descriptor_.get());
}

void LockedLog::removeLeftoverReplacements(const std::string& besideName) const
{
    const std::string logName = path_.filename().string();
    std::error_code error;
    fs::directory_iterator entry(folderOf(path_), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (isTemporaryOf(name, logName) || (!besideName.empty() && isTemporaryOf(name, besideName)))
            ::unlink(entry->path().c_str());
    }
}

FileIdentity LockedLog::identity() const
{
    const struct stat status = statusOf(descriptor_.get());
    return { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino) };
}

void LockedLog::giveAccessTo(int descriptor) const { giveAccessOf(descriptor_.get(), descriptor); }

void LockedLog::copyTo(std::uint64_t start, std::uint64_t end, int descriptor) const
{
    copyRange(descriptor_.get(), start, end, descriptor);
}

std::optional<OpenFile> OpenFile::open(const fs::path& path, int access)
{
    FileDescriptor opened = openDescriptor(path, access | neverBlock);
    if (!opened.isOpen()) {
        if (namesNothing(errno))
            return std::nullopt;
        throwLogFailure("open");
    }
    requireRegularFile(opened);
    return OpenFile(std::move(opened));
}

OpenFile::OpenFile(FileDescriptor descriptor)
    : descriptor_(std::move(descriptor))
{
}

std::uint64_t OpenFile::size() const
{
    return static_cast<std::uint64_t>(statusOf(descriptor_.get()).st_size);
}

void OpenFile::readAt(std::uint64_t offset, std::span<char> into) const
{
    readAllAt(descriptor_.get(), offset, into);
}

} // namespace scores
