#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The few file operations the score log needs, written on POSIX calls: the standard streams can
// neither refuse a FIFO without blocking on it, nor cut a failed write back, nor lock a folder,
// nor keep a file's mode when it is replaced. Failures throw std::system_error, or
// NotARegularFile for anything at the path that is no regular file.
namespace drill {

class NotARegularFile : public std::runtime_error {
public:
    NotARegularFile();
};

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

// An advisory lock (flock) on a folder, held while the object lives. Each copy of the program
// takes it before it appends to, reads or replaces a log in that folder, so a replacement can
// never drop a record that another copy appended meanwhile.
class FolderLock {
public:
    enum class Mode { Shared, Exclusive };

    FolderLock(const std::filesystem::path& folder, Mode mode);

    // False when the folder could not be opened or locked (missing, unreadable).
    bool held() const { return held_; }

private:
    FileDescriptor folder_;
    bool held_ = false;
};

// An open regular file. Opening never blocks: a FIFO, device or folder is refused without being
// waited on.
class LogFile {
public:
    // Nothing when there is no file at the path (or a file stands where a folder should).
    static std::optional<LogFile> openForReading(const std::filesystem::path& path);
    // Creates a missing file with mode 0666 less the umask.
    static LogFile openForAppending(const std::filesystem::path& path);

    std::string readAll() const;

    // Whether the file is empty or its last byte ends a line (CR or LF). A file that may be
    // written but not read is taken not to end in one.
    bool endsWithLineEnd() const;

    // Writes the bytes at the end of the file in one piece. When that fails (a full disk, a file
    // size limit) the file is cut back to its size before and the failure is thrown.
    void appendWhole(std::string_view bytes);

private:
    LogFile(FileDescriptor descriptor, bool readable);

    FileDescriptor descriptor_;
    bool readable_;
};

// Replaces the regular file at path (whose links are already followed) by one holding bytes: it
// is written under a unique name in the same folder with the old file's mode (and owner, where
// the system allows), flushed, and renamed over the old one, so that a reader finds either the
// whole old file or the whole new one. A missing file is created.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace drill
