#include "scores/ScoreArchive.h"

#include "scores/FileCalls.h"

#include <unistd.h>

#include <charconv>
#include <string>
#include <string_view>

namespace scores {

namespace {

namespace fs = std::filesystem;

CutStepWatcher cutStepWatcher = nullptr;

void reached(CutStep step)
{
    if (cutStepWatcher)
        cutStepWatcher(step);
}

// What the journal notes: the archive's length before the append, and the log file then in
// place. One short line, written and synced before the archive is touched.
struct Journal {
    std::uint64_t archiveLength = 0;
    std::uint64_t separator = 0; // a line end put before the copied lines, when the archive lacked one
    FileIdentity log;
};

std::string journalText(const Journal& journal)
{
    return std::to_string(journal.archiveLength) + ' ' + std::to_string(journal.separator) + ' '
        + std::to_string(journal.log.device) + ' ' + std::to_string(journal.log.inode) + '\n';
}

template <typename Number> bool takeNumber(std::string_view& text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc {} || end == text.data() + text.size() || (*end != ' ' && *end != '\n'))
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

// Nothing when there is none, or when it is not complete: a copy killed while writing it had not
// touched the archive yet.
std::optional<Journal> readJournal(const fs::path& path)
{
    const FileDescriptor file = openDescriptor(path, O_RDONLY | neverBlock);
    if (!file.isOpen())
        return std::nullopt;
    char bytes[128];
    const ssize_t got = ::pread(file.get(), bytes, sizeof bytes, 0);
    if (got <= 0)
        return std::nullopt;
    std::string_view text(bytes, static_cast<std::size_t>(got));
    Journal journal;
    if (!takeNumber(text, journal.archiveLength) || !takeNumber(text, journal.separator)
        || !takeNumber(text, journal.log.device) || !takeNumber(text, journal.log.inode) || !text.empty())
        return std::nullopt;
    return journal;
}

void removeJournal(const fs::path& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throwLogFailure("remove the cut's journal");
}

void writeJournal(const fs::path& path, const Journal& journal, const LockedLog& log)
{
    const FileDescriptor file = openDescriptor(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (!file.isOpen())
        throwLogFailure("create the cut's journal");
    log.giveAccessTo(file.get());
    writeAll(file.get(), journalText(journal));
    syncData(file.get());
}

bool endsWithLineEnd(int descriptor, std::uint64_t size)
{
    if (size == 0)
        return true;
    char last = 0;
    readAllAt(descriptor, size - 1, std::span<char>(&last, 1));
    return last == '\n' || last == '\r';
}

// The archive beside the log, open for appending; made with the log's access first when missing.
// The new name reaches the disk with the journal's.
FileDescriptor openArchive(const fs::path& archive, const LockedLog& log, bool& made)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(archive, error))) {
        TemporaryFile empty(archive);
        log.giveAccessTo(empty.descriptor());
        empty.sync();
        made = empty.linkAsNew(archive);
    }
    FileDescriptor opened = openDescriptor(archive, O_RDWR | O_APPEND | neverBlock);
    if (!opened.isOpen())
        throwLogFailure("open the archive");
    requireRegularFile(opened);
    return opened;
}

void cutBack(int descriptor, std::uint64_t length)
{
    if (::ftruncate(descriptor, static_cast<off_t>(length)) != 0)
        throwLogFailure("cut the archive back");
    syncData(descriptor);
}

// Whether the archive's bytes past the journal's length are the log's first bytes, as a copy
// stopped before it replaced the log leaves them. The log being the file the journal names
// could be chance (a file number used again); the bytes tell for certain.
bool endCopiesLogHead(const PositionedBytes& archive, const Journal& journal, const LockedLog& log)
{
    if (journal.log != log.identity())
        return false;
    const std::uint64_t copyStart = journal.archiveLength + journal.separator;
    const std::uint64_t size = archive.size();
    if (size <= copyStart)
        return size >= journal.archiveLength;
    if (size - copyStart > log.size())
        return false;
    constexpr std::size_t chunk = 64 * 1024;
    std::string copied(chunk, '\0');
    std::string original(chunk, '\0');
    for (std::uint64_t at = 0; at < size - copyStart; at += chunk) {
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, size - copyStart - at));
        copied.resize(length);
        original.resize(length);
        archive.readAt(copyStart + at, copied);
        log.readAt(at, original);
        if (copied != original)
            return false;
    }
    return true;
}

// A cut a killed copy left before it replaced the log: the archive's end past the journal's
// length is a copy of the log's first lines, and goes again. After the replacement the journal
// speaks of a file that is no longer the log.
void settle(const fs::path& journalPath, const fs::path& archive, const LockedLog& log)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(journalPath, error)))
        return;
    const std::optional<Journal> journal = readJournal(journalPath);
    if (journal && journal->log == log.identity()) {
        std::optional<OpenFile> opened = OpenFile::open(archive, O_RDWR);
        if (opened && opened->size() > journal->archiveLength && endCopiesLogHead(*opened, *journal, log))
            cutBack(opened->descriptor(), journal->archiveLength);
    }
    removeJournal(journalPath);
}

// The archive's side of a cut, as far as it got.
struct ArchiveAppend {
    FileDescriptor archive;
    bool made = false; // the archive is new
    std::uint64_t lengthBefore = 0;
    bool begun = false; // the journal may exist from here on
};

// Best effort: an archive that does not go back keeps its journal, and the next cut and every
// reader take care of it.
void undo(const ArchiveAppend& append, const fs::path& archive, const fs::path& journal) noexcept
{
    try {
        if (append.begun)
            cutBack(append.archive.get(), append.lengthBefore);
        if (append.made)
            ::unlink(archive.c_str());
        removeJournal(journal);
    } catch (const LogFailure&) {
    }
}

[[noreturn]] void throwCutFailure(const LogFailure& failure, bool archive, const fs::path& file)
{
    throw CutFailure(failure, archive, file);
}

} // namespace

fs::path archiveBeside(const fs::path& logFile) { return folderOf(logFile) / archiveFileName; }

fs::path cutJournalOf(const fs::path& archive)
{
    fs::path journal = archive;
    journal += ".journal";
    return journal;
}

void cutIntoArchive(LockedLog& log, std::uint64_t offset)
{
    const fs::path archive = archiveBeside(log.path());
    const fs::path journal = cutJournalOf(archive);
    try {
        settle(journal, archive, log);
    } catch (const LogFailure& failure) {
        throwCutFailure(failure, true, archive);
    }

    ArchiveAppend append;
    try {
        log.replaceByTail(offset, [&] {
            try {
                append.archive = openArchive(archive, log, append.made);
                const int descriptor = append.archive.get();
                append.lengthBefore = static_cast<std::uint64_t>(statusOf(descriptor).st_size);
                const bool separate = !endsWithLineEnd(descriptor, append.lengthBefore);
                append.begun = true;
                writeJournal(journal, { append.lengthBefore, separate ? 2u : 0u, log.identity() }, log);
                syncFolder(folderOf(archive), descriptor);
                reached(CutStep::JournalWritten);
                if (separate)
                    writeAll(descriptor, "\r\n");
                log.copyHeadTo(offset, descriptor);
                syncData(descriptor);
                reached(CutStep::ArchiveAppended);
            } catch (const LogFailure& failure) {
                throwCutFailure(failure, true, archive);
            }
        });
    } catch (const CutFailure&) {
        undo(append, archive, journal);
        throw;
    } catch (const LogFailure& failure) {
        undo(append, archive, journal);
        throwCutFailure(failure, false, log.path());
    }
    reached(CutStep::LogReplaced);
    ::unlink(journal.c_str());
}

std::uint64_t archivedLength(const fs::path& archive, const PositionedBytes& bytes, const LockedLog* log)
{
    const std::optional<Journal> journal = readJournal(cutJournalOf(archive));
    if (journal && log && endCopiesLogHead(bytes, *journal, *log))
        return std::min(bytes.size(), journal->archiveLength);
    return bytes.size();
}

void settleStoppedCut(const LockedLog& log)
{
    const fs::path archive = archiveBeside(log.path());
    try {
        settle(cutJournalOf(archive), archive, log);
    } catch (const LogFailure& failure) {
        throwCutFailure(failure, true, archive);
    }
}

void watchCutSteps(CutStepWatcher watcher) { cutStepWatcher = watcher; }

} // namespace scores
