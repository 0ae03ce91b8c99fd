#include "drill/LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace drill {

namespace {

namespace fs = std::filesystem;

// What the kernel allows before it reports a loop (SYMLOOP_MAX on Linux).
constexpr int mostLinksFollowed = 40;
constexpr mode_t newFileMode = 0666;
constexpr mode_t permissionBits = 07777;
constexpr int temporaryNameTries = 100;

// O_NONBLOCK keeps an open from waiting for the other end of a FIFO; on a regular file it
// changes nothing. O_NOCTTY keeps a terminal at the path from becoming ours.
constexpr int neverBlock = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

[[noreturn]] void throwSystemError(const char* call, int error = errno)
{
    throw std::system_error(error, std::generic_category(), call);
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
        throwSystemError("stat");
    }
    if (!S_ISREG(status.st_mode))
        throw NotARegularFile();
    return status;
}

// Something may have taken the file's place between the look and the open.
void requireRegularFile(const FileDescriptor& descriptor)
{
    struct stat status { };
    if (::fstat(descriptor.get(), &status) != 0)
        throwSystemError("fstat");
    if (!S_ISREG(status.st_mode))
        throw NotARegularFile();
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
            throwSystemError("write", written == 0 ? ENOSPC : errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

off_t sizeOf(int descriptor)
{
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        throwSystemError("fstat");
    return status.st_size;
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

// A new file beside target that nobody else can have chosen; removed again unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
    {
        static unsigned serial = 0;
        for (int attempt = 0; attempt < temporaryNameTries && !descriptor_.isOpen(); ++attempt) {
            path_ = target;
            path_ += temporarySuffix(++serial);
            descriptor_ = openDescriptor(path_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
            if (!descriptor_.isOpen() && errno != EEXIST)
                throwSystemError("create the replacement");
        }
        if (!descriptor_.isOpen())
            throwSystemError("create the replacement", EEXIST);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!kept_)
            ::unlink(path_.c_str());
    }

    int descriptor() const { return descriptor_.get(); }

    void finish()
    {
        if (::fsync(descriptor_.get()) != 0)
            throwSystemError("fsync");
        if (!descriptor_.close())
            throwSystemError("close");
    }

    void renameOver(const fs::path& target)
    {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throwSystemError("rename");
        kept_ = true;
    }

private:
    fs::path path_;
    FileDescriptor descriptor_;
    bool kept_ = false;
};

// The replacement takes the old file's place in every respect but its content: a read-only
// log stays read-only. Only the superuser may hand a file to another owner, so a failing
// chown is no failure of the replacement.
void copyModeAndOwner(int descriptor, const struct stat& old)
{
    if (::fchmod(descriptor, old.st_mode & permissionBits) != 0)
        throwSystemError("fchmod");
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(descriptor, old.st_uid, old.st_gid);
    }
}

} // namespace

NotARegularFile::NotARegularFile()
    : std::runtime_error("not a regular file")
{
}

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

FolderLock::FolderLock(const fs::path& folder, Mode mode)
    : folder_(openDescriptor(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!folder_.isOpen())
        return;
    const int operation = mode == Mode::Shared ? LOCK_SH : LOCK_EX;
    int result = 0;
    do {
        result = ::flock(folder_.get(), operation);
    } while (result != 0 && errno == EINTR);
    held_ = result == 0;
}

LogFile::LogFile(FileDescriptor descriptor, bool readable)
    : descriptor_(std::move(descriptor))
    , readable_(readable)
{
}

std::optional<LogFile> LogFile::openForReading(const fs::path& path)
{
    if (!regularFileStatus(path))
        return std::nullopt;
    FileDescriptor descriptor = openDescriptor(path, O_RDONLY | neverBlock);
    if (!descriptor.isOpen()) {
        if (namesNothing(errno))
            return std::nullopt;
        throwSystemError("open");
    }
    requireRegularFile(descriptor);
    return LogFile(std::move(descriptor), true);
}

LogFile LogFile::openForAppending(const fs::path& path)
{
    regularFileStatus(path);
    constexpr int appending = O_APPEND | O_CREAT | neverBlock;
    bool readable = true;
    FileDescriptor descriptor = openDescriptor(path, O_RDWR | appending, newFileMode);
    if (!descriptor.isOpen() && errno == EACCES) {
        readable = false;
        descriptor = openDescriptor(path, O_WRONLY | appending, newFileMode);
    }
    if (!descriptor.isOpen())
        throwSystemError("open");
    requireRegularFile(descriptor);
    return LogFile(std::move(descriptor), readable);
}

std::string LogFile::readAll() const
{
    std::string content;
    constexpr std::size_t chunk = 64 * 1024;
    content.reserve(static_cast<std::size_t>(sizeOf(descriptor_.get())) + chunk);
    for (;;) {
        const std::size_t filled = content.size();
        content.resize(filled + chunk);
        const ssize_t got = ::read(descriptor_.get(), content.data() + filled, chunk);
        if (got < 0 && errno == EINTR) {
            content.resize(filled);
            continue;
        }
        if (got < 0)
            throwSystemError("read");
        content.resize(filled + static_cast<std::size_t>(got));
        if (got == 0)
            return content;
    }
}

bool LogFile::endsWithLineEnd() const
{
    const off_t size = sizeOf(descriptor_.get());
    if (size == 0)
        return true;
    char last = 0;
    if (!readable_ || ::pread(descriptor_.get(), &last, 1, size - 1) != 1)
        return false;
    return last == '\n' || last == '\r';
}

void LogFile::appendWhole(std::string_view bytes)
{
    const off_t sizeBefore = sizeOf(descriptor_.get());
    try {
        writeAll(descriptor_.get(), bytes);
    } catch (const std::system_error& failure) {
        const bool restored = ::ftruncate(descriptor_.get(), sizeBefore) == 0;
        throw std::system_error(
            failure.code(), restored ? "write, log left as it was" : "write, cutting back failed");
    }
}

void replaceFile(const fs::path& path, std::string_view bytes)
{
    const std::optional<struct stat> old = regularFileStatus(path);
    TemporaryFile replacement(path);
    writeAll(replacement.descriptor(), bytes);
    if (old)
        copyModeAndOwner(replacement.descriptor(), *old);
    replacement.finish();
    replacement.renameOver(path);
}

} // namespace drill
