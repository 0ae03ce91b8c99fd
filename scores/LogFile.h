#pragma once

#include "scores/LogLines.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The few file operations the score log needs, written on POSIX calls: the standard streams can
// neither refuse a FIFO without blocking on it, nor lock a file with a bounded wait, nor cut a
// failed write back, nor replace a file keeping its group, mode and access lists.
namespace scores {

// Why the log could not be used, in the terms the pupil is told about it.
enum class LogProblem {
    Busy, // another copy holds the lock beyond the patience given
    NoLocks, // the file system offers no locks
    NotPermitted,
    NoRoom, // a full disk, a quota or a file size limit
    NotARegularFile,
    NoFolder, // the folder is missing and cannot be made
    Failed, // anything else the system reports
};

class LogFailure : public std::runtime_error {
public:
    LogFailure(LogProblem problem, const std::string& reason);
    LogProblem problem() const { return problem_; }

private:
    LogProblem problem_;
};

// Throws the LogFailure of a failed call, from its errno.
[[noreturn]] void throwLogFailure(const char* call, int error = errno);

// Makes a write beyond the file size limit fail with EFBIG instead of ending the process with
// SIGXFSZ, so that a failed append is cut back. Part of the program's start-up.
void ignoreFileSizeSignal();

// The file a path ends at once its symbolic links are followed, dangling ones too, so that a log
// reached through a link is locked and replaced where it really lies.
std::filesystem::path followLinks(const std::filesystem::path& path);

// The folder a file lies in; "." for a bare file name.
std::filesystem::path folderOf(const std::filesystem::path& file);

// Owns one POSIX file descriptor and closes it.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1);
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // Closes now and reports whether the system took the data without error.
    bool close();

private:
    int descriptor_;
};

// Creates the regular file at path when there is none; refuses anything else at the path.
void createFileIfMissing(const std::filesystem::path& path);

// Which file a descriptor or path names, whatever its name.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file open without a lock of its own: the archive, which only a copy holding the log's lock
// changes.
class OpenFile final : public PositionedBytes {
public:
    // Nothing when nothing is at the path; anything but a regular file is refused. `access` is
    // O_RDONLY or O_RDWR.
    static std::optional<OpenFile> open(const std::filesystem::path& path, int access);

    int descriptor() const { return descriptor_.get(); }
    std::uint64_t size() const override;
    void readAt(std::uint64_t offset, std::span<char> into) const override;

private:
    explicit OpenFile(FileDescriptor descriptor);
    FileDescriptor descriptor_;
};

// The log file open and locked (flock on the file itself), held while the object lives.
//
// Every copy that may write the log can open and lock it, whatever it may do with the folder,
// and network file systems (NFS with its lock manager, NFS v4, SMB) carry such a lock to every
// machine. All reading and writing goes through the locked descriptor, as SMB requires. A cut
// rewrites the log in place, but older copies renamed a new file over it, so after the lock is
// taken the path is checked to still name the locked file; if not, the new one is opened and
// locked instead.
class LockedLog final : public PositionedBytes {
public:
    enum class Use {
        Append, // exclusive; a missing log is created
        Read, // shared
        ReadAndCut, // exclusive where the system allows (shared otherwise); a missing log is created
    };

    // Nothing when there is no log to read. Waits at most `patience` for other copies' locks,
    // then throws a LogFailure with LogProblem::Busy; anything but a regular file is refused
    // without being waited on.
    static std::optional<LockedLog> open(
        const std::filesystem::path& file, Use use, std::chrono::milliseconds patience);

    const std::filesystem::path& path() const { return path_; }
    bool isExclusive() const { return exclusive_; }
    bool isWritable() const { return writable_; }
    std::uint64_t size() const override;
    void readAt(std::uint64_t offset, std::span<char> into) const override;

    // Whether the log is empty or its last byte ends a line. A log that may be written but not
    // read is taken not to end in one.
    bool endsWithLineEnd() const;

    // Writes the bytes at the end in one piece and waits until they are on the disk. When that
    // fails (a full disk, a size limit) the log is cut back to its size before and the
    // failure is thrown. Where it cannot be cut back but holds all the bytes, they count as
    // written (one line on standard error), so that they are never written twice.
    void appendDurably(std::string_view bytes);

    // Empties the log and writes into it the bytes of `source` from `start` to `end`, then
    // `after`, and waits until they are on the disk. The log stays the same file: its owner,
    // group, mode, access lists, extended attributes and hard links do not change. `emptied`
    // runs once the log is empty. Needs the exclusive lock and a log open for writing.
    void rewrite(int source, std::uint64_t start, std::uint64_t end, std::string_view after,
        const std::function<void()>& emptied = {});

    // Empties the file and waits until that is on the disk.
    void empty();

    // Removes the temporary files copies left behind when they were killed during a cut (a new
    // log, as older copies wrote one, and a new archive beside it, `besideName`). Under the exclusive lock no
    // other copy is in the middle of one. A folder that cannot be listed is left alone.
    void removeLeftoverReplacements(const std::string& besideName = {}) const;

    FileIdentity identity() const;
    // Gives another file the log's group, mode and access lists.
    void giveAccessTo(int descriptor) const;
    // Writes the log's bytes from `start` to `end` to the descriptor's position.
    void copyTo(std::uint64_t start, std::uint64_t end, int descriptor) const;

private:
    LockedLog(std::filesystem::path path, FileDescriptor descriptor, bool writable, bool exclusive);

    std::filesystem::path path_;
    FileDescriptor descriptor_;
    bool writable_;
    bool exclusive_;
};

} // namespace scores
