#include "scores/ScoreArchive.h"

#include "scores/FileCalls.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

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
// place, its size and the lines the cut keeps of it. One short line, then the kept lines byte
// for byte, written and synced before the archive is touched. A journal of older copies, which
// renamed a new log over the old one, holds the line's first four numbers alone.
struct Journal {
    std::uint64_t archiveLength = 0;
    std::uint64_t separator = 0; // a line end put before the copied lines, when the archive lacked one
    FileIdentity log;
    struct Kept {
        std::uint64_t logSizeBefore = 0; // the log's size before the cut
        std::uint64_t start = 0; // where the kept lines begin in the journal
        std::uint64_t length = 0;
    };
    std::optional<Kept> kept;
};

// Where a stopped cut had got to, told by the log: a log of its size before is still whole,
// since the rewrite begins by emptying it.
enum class StoppedCut {
    None, // the journal speaks of a file that is no longer the log
    BeforeTheRewrite, // the log holds every line; the archive's end may copy its first ones
    DuringTheRewrite, // the archive holds the dropped lines; the log may lack kept ones
};

StoppedCut stoppedCutOf(const Journal& journal, const LockedLog& log)
{
    if (journal.log != log.identity())
        return StoppedCut::None;
    if (!journal.kept || log.size() >= journal.kept->logSizeBefore)
        return StoppedCut::BeforeTheRewrite;
    return StoppedCut::DuringTheRewrite;
}

std::string journalLine(const Journal& journal, std::uint64_t logSizeBefore, std::uint64_t keptLength)
{
    return std::to_string(journal.archiveLength) + ' ' + std::to_string(journal.separator) + ' '
        + std::to_string(journal.log.device) + ' ' + std::to_string(journal.log.inode) + ' '
        + std::to_string(logSizeBefore) + ' ' + std::to_string(keptLength) + '\n';
}

// The numbers of the journal's first line; nothing when it has no complete line.
std::optional<std::vector<std::uint64_t>> journalNumbers(std::string_view bytes, std::size_t& lineLength)
{
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    lineLength = lineEnd + 1;
    std::vector<std::uint64_t> numbers;
    std::string_view text = bytes.substr(0, lineEnd);
    while (!text.empty()) {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc {} || (end != text.data() + text.size() && *end != ' '))
            return std::nullopt;
        numbers.push_back(number);
        text.remove_prefix(std::min(text.size(), static_cast<std::size_t>(end - text.data()) + 1));
    }
    return numbers;
}

// Nothing when there is none, or when it is not complete: a copy killed while writing it had not
// touched the archive yet.
std::optional<Journal> readJournal(const OpenFile& file)
{
    char bytes[160];
    const std::uint64_t size = file.size();
    const std::size_t head = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof bytes));
    file.readAt(0, std::span<char>(bytes, head));
    std::size_t lineLength = 0;
    const std::optional<std::vector<std::uint64_t>> numbers
        = journalNumbers(std::string_view(bytes, head), lineLength);
    if (!numbers || (numbers->size() != 4 && numbers->size() != 6))
        return std::nullopt;
    Journal journal { (*numbers)[0], (*numbers)[1], { (*numbers)[2], (*numbers)[3] }, std::nullopt };
    if (numbers->size() == 6) {
        journal.kept = Journal::Kept { (*numbers)[4], lineLength, (*numbers)[5] };
        if (size != lineLength + journal.kept->length)
            return std::nullopt;
    } else if (size != lineLength) {
        return std::nullopt;
    }
    return journal;
}

std::optional<OpenFile> openJournal(const fs::path& path)
{
    try {
        return OpenFile::open(path, O_RDONLY);
    } catch (const LogFailure&) {
        return std::nullopt;
    }
}

// The journal and its kept lines, the log's bytes from `offset` on.
void writeJournal(const fs::path& path, const Journal& journal, const LockedLog& log, std::uint64_t offset)
{
    const FileDescriptor file = openDescriptor(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (!file.isOpen())
        throwLogFailure("create the cut's journal");
    log.giveAccessTo(file.get());
    const std::uint64_t logSize = log.size();
    writeAll(file.get(), journalLine(journal, logSize, logSize - offset));
    log.copyTo(offset, logSize, file.get());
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
// stopped before it rewrote the log leaves them. The log being the file the journal names could
// be chance (a file number used again); the bytes tell for certain.
bool endCopiesLogHead(const PositionedBytes& archive, const Journal& journal, const LockedLog& log)
{
    if (stoppedCutOf(journal, log) != StoppedCut::BeforeTheRewrite)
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

// How many of the kept lines' bytes the log already begins with.
std::uint64_t keptBytesInPlace(const OpenFile& journalFile, const Journal::Kept& kept, const LockedLog& log)
{
    constexpr std::size_t chunk = 64 * 1024;
    const std::uint64_t comparable = std::min(kept.length, log.size());
    std::string wanted(chunk, '\0');
    std::string present(chunk, '\0');
    std::uint64_t at = 0;
    while (at < comparable) {
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, comparable - at));
        wanted.resize(length);
        present.resize(length);
        journalFile.readAt(kept.start + at, wanted);
        log.readAt(at, present);
        const auto differ = std::mismatch(wanted.begin(), wanted.end(), present.begin());
        at += static_cast<std::uint64_t>(differ.first - wanted.begin());
        if (differ.first != wanted.end())
            break;
    }
    return at;
}

// Writes the kept lines into the log anew, unless it begins with all of them already (and
// perhaps records appended since).
void finishRewrite(LockedLog& log, const OpenFile& journalFile, const Journal::Kept& kept)
{
    if (keptBytesInPlace(journalFile, kept, log) == kept.length)
        return;
    log.rewrite(journalFile.descriptor(), kept.start, kept.start + kept.length, {},
        [] { reached(CutStep::LogEmptied); });
}

// A cut a killed copy left: before the rewrite of the log the archive's end past the journal's
// length is a copy of the log's first lines, and goes again; during it the log gets the kept
// lines anew; once the log is no longer the file the journal names, there is nothing to do.
void settle(const fs::path& journalPath, const fs::path& archive, LockedLog& log)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(journalPath, error)))
        return;
    const std::optional<OpenFile> journalFile = openJournal(journalPath);
    const std::optional<Journal> journal = journalFile ? readJournal(*journalFile) : std::nullopt;
    if (journal) {
        switch (stoppedCutOf(*journal, log)) {
        case StoppedCut::BeforeTheRewrite:
            if (std::optional<OpenFile> opened = OpenFile::open(archive, O_RDWR);
                opened && opened->size() > journal->archiveLength && endCopiesLogHead(*opened, *journal, log))
                cutBack(opened->descriptor(), journal->archiveLength);
            break;
        case StoppedCut::DuringTheRewrite:
            finishRewrite(log, *journalFile, *journal->kept);
            break;
        case StoppedCut::None:
            break;
        }
    }
    removeIfPresent(journalPath, "remove the cut's journal");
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
        removeIfPresent(journal, "remove the cut's journal");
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
    std::uint64_t logSizeBefore = 0;
    bool journalStep = false;
    try {
        logSizeBefore = log.size();
        append.archive = openArchive(archive, log, append.made);
        const int descriptor = append.archive.get();
        append.lengthBefore = static_cast<std::uint64_t>(statusOf(descriptor).st_size);
        const bool separate = !endsWithLineEnd(descriptor, append.lengthBefore);
        append.begun = true;
        // The journal is the log's side: a folder where it cannot be made is the log's.
        journalStep = true;
        writeJournal(journal, { append.lengthBefore, separate ? 2u : 0u, log.identity(), {} }, log, offset);
        syncFolder(folderOf(archive), descriptor);
        journalStep = false;
        reached(CutStep::JournalWritten);
        if (separate)
            writeAll(descriptor, "\r\n");
        log.copyTo(0, offset, descriptor);
        syncData(descriptor);
        reached(CutStep::ArchiveAppended);
    } catch (const LogFailure& failure) {
        undo(append, archive, journal);
        if (journalStep)
            throwCutFailure(failure, false, log.path());
        throwCutFailure(failure, true, archive);
    }

    try {
        const std::optional<OpenFile> journalFile = OpenFile::open(journal, O_RDONLY);
        const std::optional<Journal> written = journalFile ? readJournal(*journalFile) : std::nullopt;
        if (!written || !written->kept)
            throw LogFailure(LogProblem::Failed, "the cut's journal cannot be read back");
        finishRewrite(log, *journalFile, *written->kept);
    } catch (const LogFailure& failure) {
        // A log that could not even be emptied is whole, and the archive goes back. One emptied
        // keeps the journal: every copy takes the kept lines from it until one writes them.
        bool whole = false;
        try {
            whole = log.size() >= logSizeBefore;
        } catch (const LogFailure&) {
        }
        if (whole)
            undo(append, archive, journal);
        throwCutFailure(failure, false, log.path());
    }
    reached(CutStep::LogRewritten);
    ::unlink(journal.c_str());
}

std::uint64_t archivedLength(const fs::path& archive, const PositionedBytes& bytes, const LockedLog* log)
{
    const std::optional<OpenFile> journalFile = openJournal(cutJournalOf(archive));
    const std::optional<Journal> journal = journalFile ? readJournal(*journalFile) : std::nullopt;
    if (journal && log && endCopiesLogHead(bytes, *journal, *log))
        return std::min(bytes.size(), journal->archiveLength);
    return bytes.size();
}

void settleStoppedCut(LockedLog& log)
{
    const fs::path archive = archiveBeside(log.path());
    try {
        settle(cutJournalOf(archive), archive, log);
    } catch (const LogFailure& failure) {
        throwCutFailure(failure, true, archive);
    }
}

void finishStoppedRewrite(LockedLog& log)
{
    const fs::path journalPath = cutJournalOf(archiveBeside(log.path()));
    std::error_code error;
    if (!fs::exists(fs::symlink_status(journalPath, error)))
        return;
    const std::optional<OpenFile> journalFile = openJournal(journalPath);
    const std::optional<Journal> journal = journalFile ? readJournal(*journalFile) : std::nullopt;
    if (!journal || stoppedCutOf(*journal, log) != StoppedCut::DuringTheRewrite)
        return;
    finishRewrite(log, *journalFile, *journal->kept);
    // Once the log holds the kept lines the journal says nothing new; a copy that may not remove
    // it leaves it to the next cut.
    ::unlink(journalPath.c_str());
}

LogAsCut::LogAsCut(const LockedLog& log)
    : log_(log)
{
    journal_ = openJournal(cutJournalOf(archiveBeside(log.path())));
    const std::optional<Journal> journal = journal_ ? readJournal(*journal_) : std::nullopt;
    if (!journal || stoppedCutOf(*journal, log) != StoppedCut::DuringTheRewrite) {
        journal_.reset();
        return;
    }
    if (keptBytesInPlace(*journal_, *journal->kept, log) == journal->kept->length) {
        journal_.reset();
        return;
    }
    keptStart_ = journal->kept->start;
    keptLength_ = journal->kept->length;
}

std::uint64_t LogAsCut::size() const { return journal_ ? keptLength_ : log_.size(); }

void LogAsCut::readAt(std::uint64_t offset, std::span<char> into) const
{
    if (journal_)
        journal_->readAt(keptStart_ + offset, into);
    else
        log_.readAt(offset, into);
}

void watchCutSteps(CutStepWatcher watcher) { cutStepWatcher = watcher; }

} // namespace scores
