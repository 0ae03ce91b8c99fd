#include "scores/FileCalls.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace scores {

namespace {

namespace fs = std::filesystem;

// A temporary file holds the log's records before it has the log's group and access lists.
constexpr mode_t temporaryMode = 0600;
constexpr int temporaryNameTries = 100;
constexpr std::size_t copyChunk = 64 * 1024;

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

// Only the superuser may give a file away, but any member of the log's group may hand it
// that group: the two are asked for one after the other, so that the group stays whenever the
// system allows.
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

// A folder the file's group may write is shared by that group: the file is the group's to write
// too. A file the folder gave an access list of its own (a default list) keeps what the list
// grants, as a new mode would change its mask. Best effort: the file is ours, and a file that
// stays private still holds the records.
void shareWithFoldersGroup(int descriptor, const fs::path& folder)
{
    constexpr mode_t groupReadWrite = S_IRGRP | S_IWGRP;
    struct stat folderStatus = {};
    struct stat file = {};
    if (::stat(folder.c_str(), &folderStatus) != 0 || ::fstat(descriptor, &file) != 0)
        return;
    if ((folderStatus.st_mode & S_IWGRP) == 0 || file.st_gid != folderStatus.st_gid
        || (file.st_mode & groupReadWrite) == groupReadWrite)
        return;
    if (::fgetxattr(descriptor, "system.posix_acl_access", nullptr, 0) >= 0)
        return;
    ::fchmod(descriptor, (file.st_mode & permissionBits) | groupReadWrite);
}

} // namespace

void throwNotARegularFile() { throw LogFailure(LogProblem::NotARegularFile, "not a regular file"); }

FileDescriptor openDescriptor(const fs::path& path, int flags, mode_t mode)
{
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), flags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return FileDescriptor(descriptor);
}

FileDescriptor openCreatingShared(const fs::path& path, int flags)
{
    flags &= ~(O_CREAT | O_EXCL);
    // Another copy may make the file between the two calls: it is opened then.
    constexpr int tries = 3;
    for (int attempt = 0; attempt < tries; ++attempt) {
        FileDescriptor opened = openDescriptor(path, flags);
        if (opened.isOpen() || errno != ENOENT)
            return opened;
        FileDescriptor created = openDescriptor(path, flags | O_CREAT | O_EXCL, newFileMode);
        if (created.isOpen()) {
            shareWithFoldersGroup(created.get(), folderOf(path));
            return created;
        }
        if (errno != EEXIST)
            return created;
    }
    return openDescriptor(path, flags | O_CREAT, newFileMode);
}

struct stat statusOf(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        throwLogFailure("fstat");
    return status;
}

void requireRegularFile(const FileDescriptor& descriptor)
{
    if (!S_ISREG(statusOf(descriptor.get()).st_mode))
        throwNotARegularFile();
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

void removeIfPresent(const fs::path& path, const char* call)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throwLogFailure(call);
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

void giveAccessOf(int from, int to)
{
    const struct stat old = statusOf(from);
    keepOwnerAndGroup(to, old);
    if (::fchmod(to, old.st_mode & permissionBits) != 0)
        throwLogFailure("fchmod");
    copyExtendedAttributes(from, to);
}

void syncFolder(const fs::path& folder, int descriptorInIt)
{
    const FileDescriptor opened = openDescriptor(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened.isOpen())
        ::fsync(opened.get());
    else
        ::syncfs(descriptorInIt);
}

bool isTemporaryOf(const std::string& name, const std::string& targetName)
{
    const std::string prefix = targetName + ".";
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

TemporaryFile::TemporaryFile(const fs::path& target)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < temporaryNameTries && !descriptor_.isOpen(); ++attempt) {
        path_ = target;
        path_ += temporarySuffix(++serial);
        descriptor_ = openDescriptor(path_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, temporaryMode);
        if (!descriptor_.isOpen() && errno != EEXIST)
            throwLogFailure("create the replacement");
    }
    if (!descriptor_.isOpen())
        throwLogFailure("create the replacement", EEXIST);
}

TemporaryFile::~TemporaryFile()
{
    // After a link the file has its new name too; only the temporary one goes.
    if (!renamed_)
        ::unlink(path_.c_str());
}

void TemporaryFile::sync() const
{
    if (::fsync(descriptor_.get()) != 0)
        throwLogFailure("fsync");
}

void TemporaryFile::renameOver(const fs::path& target)
{
    if (::rename(path_.c_str(), target.c_str()) != 0)
        throwLogFailure("rename");
    renamed_ = true;
}

bool TemporaryFile::linkAsNew(const fs::path& target)
{
    if (::link(path_.c_str(), target.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // A file system without hard links (some SMB servers): the name is still free, as only a
    // copy holding the log's lock makes it.
    if (::access(target.c_str(), F_OK) == 0)
        return false;
    renameOver(target);
    return true;
}

} // namespace scores
