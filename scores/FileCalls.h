#pragma once

#include "scores/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The POSIX calls the log and its archive are written on. Each retries a call an interrupt broke
// off and throws the LogFailure of a call that failed. For the files of scores/ alone.
namespace scores {

// O_NONBLOCK keeps an open from waiting for the other end of a FIFO; on a regular file it
// changes nothing. O_NOCTTY keeps a terminal at the path from becoming ours.
inline constexpr int neverBlock = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
inline constexpr mode_t newFileMode = 0666;
inline constexpr mode_t permissionBits = 07777;

[[noreturn]] void throwNotARegularFile();

FileDescriptor openDescriptor(const std::filesystem::path& path, int flags, mode_t mode = 0);
// Opens the file with `flags`, creating it when missing (newFileMode, less the umask). A file it
// creates in a folder that the file's group may write is made readable and writable for that
// group whatever the umask, so that a log a pupil starts in a class folder is the class's log.
// On failure errno tells why.
FileDescriptor openCreatingShared(const std::filesystem::path& path, int flags);
struct stat statusOf(int descriptor);
// Something may have taken the file's place between a look at the path and the open.
void requireRegularFile(const FileDescriptor& descriptor);

void writeAll(int descriptor, std::string_view bytes);
void readAllAt(int descriptor, std::uint64_t offset, std::span<char> into);
void syncData(int descriptor);
// Removes the file at `path`; one that is not there counts as removed. `call` names the removal
// in the LogFailure of one that fails.
void removeIfPresent(const std::filesystem::path& path, const char* call);
// Copies the bytes from `offset` to `end` of one file to the position of another.
void copyRange(int from, std::uint64_t offset, std::uint64_t end, int to);

// Gives the file `to` the group, mode, access lists and other extended attributes of `from`
// (and its owner, where the system allows). Throws, changing no more, when the group or an
// attribute does not carry over: a file the group cannot use is not to be made.
void giveAccessOf(int from, int to);

// Makes a new or renamed name in the folder durable. A folder that may be written but not read
// cannot be opened to be synced; the whole file system is synced then.
void syncFolder(const std::filesystem::path& folder, int descriptorInIt);

// Whether a name is one TemporaryFile gives beside `targetName`: "<target>.<process>-<serial>.tmp".
bool isTemporaryOf(const std::string& name, const std::string& targetName);

// A new file beside target, readable by its writer alone, that nobody else can have chosen;
// removed again unless it was renamed or linked into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    int descriptor() const { return descriptor_.get(); }
    void sync() const;
    // Replaces the target.
    void renameOver(const std::filesystem::path& target);
    // Gives the file the target's name unless something has it by now; false then.
    bool linkAsNew(const std::filesystem::path& target);

private:
    std::filesystem::path path_;
    FileDescriptor descriptor_;
    bool renamed_ = false;
};

} // namespace scores
