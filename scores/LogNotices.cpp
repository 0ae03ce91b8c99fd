/*
 * Builds the German notices shown when the score log or its archive cannot be written, read or
 * cut. Each public function starts with a sentence about the records involved, worded for one
 * record or for a number, and most then call fileAndReason to add a line naming the file and a
 * line turning the failure's LogProblem into a plain reason. Paths and records pass through
 * printableText with a length limit, so a long path or record cannot stretch a notice without
 * bound.
 */
#include "scores/LogNotices.h"

#include "scores/CodePage.h"

namespace scores {

namespace {

namespace fs = std::filesystem;

// A notice names the path on a line of its own; the viewer has room for about this much.
constexpr std::size_t longestPathShown = 80;
// Caps the records lostNotice lists one by one; the rest are only counted.
constexpr std::size_t mostLostRecordsShown = 10;

std::string reasonText(LogProblem problem)
{
    switch (problem) {
    case LogProblem::Busy:
        return "Sie ist gerade von einem anderen Programm gesperrt.";
    case LogProblem::NoLocks:
        return "Sie lässt sich nicht sperren: Ihr Ordner liegt auf einem Server, der keine Sperren anbietet.";
    case LogProblem::NotPermitted:
        return "Das Programm hat keine Berechtigung für sie oder ihren Ordner.";
    case LogProblem::NoRoom:
        return "Der Speicherplatz ist voll, oder sie hat die erlaubte Größe erreicht.";
    case LogProblem::NotARegularFile:
        return "An ihrer Stelle steht keine gewöhnliche Datei.";
    case LogProblem::NoFolder:
        return "Ihr Ordner fehlt und lässt sich nicht anlegen.";
    case LogProblem::Failed:
        break;
    }
    // LogProblem::Failed, and any value the switch does not name, ends here with the general
    // system error.
    return "Das System meldet einen Fehler.";
}

std::string fileAndReason(
    const LogFailure& failure, const fs::path& file, const char* fileLabel = "Ergebnisdatei")
{
    // Starts with a line break so that it can follow the caller's sentence directly, for example
    // "Ein Ergebnis ist noch nicht gespeichert.\nErgebnisdatei: <path>\n<reason>".
    return "\n" + std::string(fileLabel) + ": " + printableText(file.string(), longestPathShown) + "\n"
        + reasonText(failure.problem());
}

std::string notInTheLogText(std::size_t count)
{
    if (count == 1)
        return "Ein Ergebnis ist noch nicht in der Ergebnisdatei.";
    return std::to_string(count) + " Ergebnisse sind noch nicht in der Ergebnisdatei.";
}

} // namespace

std::string waitingCountText(std::size_t count)
{
    if (count == 1)
        return "Ein Ergebnis ist noch nicht gespeichert.";
    return std::to_string(count) + " Ergebnisse sind noch nicht gespeichert.";
}

std::string waitingNotice(std::size_t count, const LogFailure& failure, const fs::path& log)
{
    // Adds when the program retries: after the next round, when the scores are shown, and on exit.
    return waitingCountText(count) + fileAndReason(failure, log)
        + "\nDas Programm versucht es nach der nächsten Runde, beim Anzeigen der Leistungen und beim "
          "Beenden noch einmal.";
}

std::string spooledNotice(
    std::size_t count, const LogFailure& failure, const fs::path& log, const fs::path& spool)
{
    const std::string what = count == 1
        ? "Ein Ergebnis ist noch nicht in der Ergebnisdatei und wird nachgetragen, sobald es geht."
        : std::to_string(count)
            + " Ergebnisse sind noch nicht in der Ergebnisdatei und werden nachgetragen, sobald es geht.";
    return what + fileAndReason(failure, log)
        + "\nBis dahin gesichert in: " + printableText(spool.string(), longestPathShown);
}

std::string spooledAtTheEndNotice(std::size_t count, const fs::path& log, const fs::path& spool)
{
    // No LogFailure is involved here, so there is no reason line; both files are named under their
    // own labels instead.
    return notInTheLogText(count) + "\nErgebnisdatei: " + printableText(log.string(), longestPathShown)
        + "\nZwischenspeicher: " + printableText(spool.string(), longestPathShown)
        + (count == 1 ? "\nEs ist dort gesichert und wird beim nächsten Start nachgetragen."
                      : "\nSie sind dort gesichert und werden beim nächsten Start nachgetragen.");
}

std::string lostNotice(
    const std::vector<std::string>& records, const LogFailure& failure, const fs::path& log)
{
    std::string notice = records.size() == 1
        ? "Ein Ergebnis konnte nicht gespeichert werden und geht beim Beenden verloren:"
        : std::to_string(records.size())
            + " Ergebnisse konnten nicht gespeichert werden und gehen beim Beenden verloren:";
    // Lists the last `shown` records: with 25 records, indices 15 to 24 appear, each cut at 160
    // bytes, followed by "(und 15 ältere)".
    const std::size_t shown = std::min(records.size(), mostLostRecordsShown);
    for (std::size_t index = records.size() - shown; index < records.size(); ++index)
        notice += "\n" + printableText(records[index], longestPathShown * 2);
    if (shown < records.size())
        notice += "\n(und " + std::to_string(records.size() - shown) + " ältere)";
    return notice + fileAndReason(failure, log);
}

std::string cutFailedNotice(const CutFailure& failure)
{
    constexpr char nothingLost[] = "\nEs geht nichts verloren. Das Programm versucht es beim nächsten "
                                   "Anzeigen der Leistungen noch einmal.";
    // The flag chooses both the opening sentence and the file label ("Archivdatei" or the
    // default); the path itself always comes from failure.file().
    if (failure.archiveNotWritten())
        return "Die Ergebnisdatei wurde nicht gekürzt, weil ihre älteren Ergebnisse nicht ins Archiv "
               "geschrieben werden können."
            + fileAndReason(failure, failure.file(), "Archivdatei") + nothingLost;
    return "Die Ergebnisdatei konnte nicht gekürzt werden." + fileAndReason(failure, failure.file())
        + nothingLost;
}

std::string unreadableNotice(const LogFailure& failure, const fs::path& log)
{
    return "Die Leistungen können nicht gelesen werden." + fileAndReason(failure, log);
}

} // namespace scores
