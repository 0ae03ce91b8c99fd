#include "scores/LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace scores {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the kernel allows before it reports a loop (SYMLOOP_MAX on Linux).
constexpr int mostLinksFollowed = 40;
constexpr mode_t newFileMode = 0666;
// A replacement holds the log's records before it has the log's group and access lists.
constexpr mode_t replacementMode = 0600;
constexpr mode_t permissionBits = 07777;
constexpr int temporaryNameTries = 100;
constexpr std::size_t copyChunk = 64 * 1024;
constexpr std::chrono::milliseconds firstLockPause { 1 };
constexpr std::chrono::milliseconds longestLockPause { 20 };

// O_NONBLOCK keeps an open from waiting for the other end of a FIFO; on a regular file it
// changes nothing. O_NOCTTY keeps a terminal at the path from becoming ours.
constexpr int neverBlock = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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

[[noreturn]] void throwNotARegularFile()
{
    throw LogFailure(LogProblem::NotARegularFile, "not a regular file");
}

// Whether a path names nothing at all (as opposed to something we may not see).
bool namesNothing(int error) { return error == ENOENT || error == ENOTDIR; }

// The status of what a path names, or nothing when it names nothing. Anything other than a
// regular file is refused here, before an open could block on it.
std::optional<struct stat> regularFileStatus(const fs::path& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0) {
        if (namesNothing(errno))
            return std::nullopt;
        throwLogFailure("stat");
    }
    if (!S_ISREG(status.st_mode))
        throwNotARegularFile();
    return status;
}

struct stat statusOf(int descriptor)
{
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        throwLogFailure("fstat");
    return status;
}

// Something may have taken the file's place between the look and the open.
void requireRegularFile(const FileDescriptor& descriptor)
{
    if (!S_ISREG(statusOf(descriptor.get()).st_mode))
        throwNotARegularFile();
}

FileDescriptor openDescriptor(const fs::path& path, int flags, mode_t mode = 0)
{
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), flags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return FileDescriptor(descriptor);
}

void writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throwLogFailure("write", written == 0 ? ENOSPC : errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void readAllAt(int descriptor, std::uint64_t offset, std::span<char> into)
{
    while (!into.empty()) {
        const ssize_t got = ::pread(descriptor, into.data(), into.size(), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwLogFailure("read");
        if (got == 0)
            throw LogFailure(LogProblem::Failed, "read: the log shrank while it was read");
        into = into.subspan(static_cast<std::size_t>(got));
        offset += static_cast<std::uint64_t>(got);
    }
}

void syncData(int descriptor)
{
    int result = 0;
    do {
        result = ::fdatasync(descriptor);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        throwLogFailure("fdatasync");
}

enum class LockOutcome { Held, Busy, Refused };

// Tries the lock until the deadline, in short pauses: a blocking flock could not be given up
// when the copy holding it has been stopped. NFS refuses an exclusive lock on a descriptor
// open for reading only (Refused).
LockOutcome lockBefore(int descriptor, int operation, Clock::time_point deadline)
{
    std::chrono::milliseconds pause = firstLockPause;
    for (;;) {
        if (::flock(descriptor, operation | LOCK_NB) == 0)
            return LockOutcome::Held;
        if (errno == EINTR)
            continue;
        if (errno == EBADF)
            return LockOutcome::Refused;
        if (errno != EWOULDBLOCK)
            throwLogFailure("flock");
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return LockOutcome::Busy;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, longestLockPause);
    }
}

bool namesFileOf(const fs::path& path, int descriptor)
{
    struct stat named { };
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
    constexpr int appending = O_APPEND | O_CREAT | neverBlock;
    OpenedLog opened;
    if (use == LockedLog::Use::Read) {
        opened.descriptor = openDescriptor(file, O_RDONLY | neverBlock);
        opened.writable = false;
        if (!opened.descriptor.isOpen() && namesNothing(errno))
            return std::nullopt;
    } else {
        opened.descriptor = openDescriptor(file, O_RDWR | appending, newFileMode);
        if (!opened.descriptor.isOpen() && errno == EACCES) {
            const bool forAppending = use == LockedLog::Use::Append;
            opened.descriptor
                = openDescriptor(file, forAppending ? O_WRONLY | appending : O_RDONLY | neverBlock);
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

// The replacement's name: the log's name, the writer's process and a serial, so that the
// leftovers of a copy killed during a cut can be told apart from anything else in the folder.
bool isReplacementOf(const std::string& name, const std::string& logName)
{
    const std::string prefix = logName + ".";
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    const std::string_view middle
        = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dash = middle.find('-');
    const auto allDigits = [](std::string_view text) {
        return !text.empty()
            && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && allDigits(middle.substr(0, dash))
        && allDigits(middle.substr(dash + 1));
}

// ".<process id>-<serial>.tmp". Built by appending: "." + std::string trips GCC 12's false
// -Wrestrict warning inside libstdc++ at -O3.
std::string temporarySuffix(unsigned serial)
{
    std::string suffix = ".";
    suffix += std::to_string(::getpid());
    suffix += '-';
    suffix += std::to_string(serial);
    suffix += ".tmp";
    return suffix;
}

// A new file beside target that nobody else can have chosen; removed again unless renamed.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
    {
        static unsigned serial = 0;
        for (int attempt = 0; attempt < temporaryNameTries && !descriptor_.isOpen(); ++attempt) {
            path_ = target;
            path_ += temporarySuffix(++serial);
            descriptor_ = openDescriptor(path_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacementMode);
            if (!descriptor_.isOpen() && errno != EEXIST)
                throwLogFailure("create the replacement");
        }
        if (!descriptor_.isOpen())
            throwLogFailure("create the replacement", EEXIST);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!renamed_)
            ::unlink(path_.c_str());
    }

    int descriptor() const { return descriptor_.get(); }

    void sync() const
    {
        if (::fsync(descriptor_.get()) != 0)
            throwLogFailure("fsync");
    }

    void renameOver(const fs::path& target)
    {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throwLogFailure("rename");
        renamed_ = true;
    }

private:
    fs::path path_;
    FileDescriptor descriptor_;
    bool renamed_ = false;
};

void copyRange(int from, std::uint64_t offset, std::uint64_t end, int to)
{
    std::vector<char> buffer(copyChunk);
    while (offset < end) {
        const std::span<char> piece(
            buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(end - offset, copyChunk)));
        readAllAt(from, offset, piece);
        writeAll(to, std::string_view(piece.data(), piece.size()));
        offset += piece.size();
    }
}

// Only the superuser may give a file away, but any member of the log's group may hand it
// that group: the two are asked for one after the other, so that the group stays whenever the
// system allows. A replacement that would lose the group is not made.
void keepOwnerAndGroup(int descriptor, const struct stat& old)
{
    const struct stat now = statusOf(descriptor);
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return;
    if (::fchown(descriptor, old.st_uid, old.st_gid) == 0)
        return;
    if (now.st_gid != old.st_gid && ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0)
        throwLogFailure("keep the log's group");
}

std::vector<char> extendedAttributeNames(int descriptor)
{
    for (;;) {
        const ssize_t size = ::flistxattr(descriptor, nullptr, 0);
        if (size < 0 && (errno == ENOTSUP || errno == ENOSYS))
            return {};
        if (size < 0)
            throwLogFailure("flistxattr");
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(descriptor, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return names;
        }
        if (errno != ERANGE)
            throwLogFailure("flistxattr");
    }
}

// Nothing when the file has no such attribute.
std::optional<std::vector<char>> extendedAttribute(int descriptor, const char* name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(descriptor, name, nullptr, 0);
        if (size < 0 && errno == ENODATA)
            return std::nullopt;
        if (size < 0)
            throwLogFailure("fgetxattr");
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(descriptor, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE)
            throwLogFailure("fgetxattr");
    }
}

// The access list (system.posix_acl_access) is one of them: a log shared through it stays
// shared after a cut.
void copyExtendedAttributes(int from, int to)
{
    const std::vector<char> names = extendedAttributeNames(from);
    for (std::size_t at = 0; at < names.size(); at += std::char_traits<char>::length(names.data() + at) + 1) {
        const char* name = names.data() + at;
        const std::optional<std::vector<char>> value = extendedAttribute(from, name);
        // A new file often has some already (a security label given by its folder): setting
        // those again could need rights a pupil lacks.
        if (!value || extendedAttribute(to, name) == value)
            continue;
        if (::fsetxattr(to, name, value->data(), value->size(), 0) != 0)
            throwLogFailure((std::string("keep the attribute ") + name).c_str());
    }
}

// The rename reaches the disk with the folder. A folder that may be written but not read
// cannot be opened to be synced; the whole file system is synced then.
void syncFolder(const fs::path& folder, int descriptorInIt)
{
    const FileDescriptor opened = openDescriptor(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened.isOpen())
        ::fsync(opened.get());
    else
        ::syncfs(descriptorInIt);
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
    const FileDescriptor created
        = openDescriptor(path, O_WRONLY | O_CREAT | O_EXCL | neverBlock, newFileMode);
    if (!created.isOpen() && errno != EEXIST)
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
        const bool restored = ::ftruncate(descriptor_.get(), sizeBefore) == 0;
        throw LogFailure(failure.problem(),
            std::string(restored ? "log left as it was, " : "cutting back failed, ") + failure.what());
    }
}

void LockedLog::replaceByTail(std::uint64_t offset)
{
    const struct stat old = statusOf(descriptor_.get());
    TemporaryFile replacement(path_);
    copyRange(descriptor_.get(), offset, static_cast<std::uint64_t>(old.st_size), replacement.descriptor());
    keepOwnerAndGroup(replacement.descriptor(), old);
    if (::fchmod(replacement.descriptor(), old.st_mode & permissionBits) != 0)
        throwLogFailure("fchmod");
    copyExtendedAttributes(descriptor_.get(), replacement.descriptor());
    replacement.sync();
    replacement.renameOver(path_);
    syncFolder(folderOf(path_), replacement.descriptor());
}

void LockedLog::removeLeftoverReplacements() const
{
    const std::string logName = path_.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path_), error), end; !error && entry != end;
         entry.increment(error)) {
        if (isReplacementOf(entry->path().filename().string(), logName))
            ::unlink(entry->path().c_str());
    }
}

} // namespace scores
