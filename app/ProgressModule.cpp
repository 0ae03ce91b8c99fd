/*
 * Loads the progress-view plugin on first demand and passes each request on to it, together with
 * the scored exercises. Every public call goes through plugin(), which tries the candidate files
 * in order and keeps the first plugin that loads.
 */
#include "app/ProgressModule.h"

#include "app/ModulePlaces.h"
#include "app/ProgressViewPlugin.h"
#include "app/ScoredExercises.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <iostream>
#include <utility>

namespace app {

namespace {
// These are the program's own places, in order: the private library folder under the executable's
// folder, then the executable's folder itself. The first one found wins.
QStringList programModuleFiles()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString fileName = QString::fromUtf8(progressModuleFileName);
    return {
        programFolder.filePath(QString::fromUtf8(privateLibraryFolder) + QLatin1Char('/') + fileName),
        programFolder.filePath(fileName),
    };
}
} // namespace

ProgressModule::ProgressModule() = default;

ProgressModule::ProgressModule(QStringList moduleFiles)
    : moduleFiles_(std::move(moduleFiles))
{
}

// The module stays loaded: the views it made may still be open.
ProgressModule::~ProgressModule() = default;

ProgressViewPlugin* ProgressModule::plugin()
{
    if (plugin_)
        return plugin_;
    // A list given to the constructor replaces the program's own places; an empty list skips the
    // loop and ends in nullptr.
    const QStringList files = moduleFiles_ ? *moduleFiles_ : programModuleFiles();
    for (const QString& file : files) {
        if (!QFileInfo::exists(file))
            continue;
        // Assigning here destroys the loader of any earlier file that failed to load.
        loader_ = std::make_unique<QPluginLoader>(file);
        plugin_ = qobject_cast<ProgressViewPlugin*>(loader_->instance());
        if (plugin_)
            return plugin_;
        std::cerr << "progress view: " << qPrintable(loader_->errorString()) << '\n';
    }
    // Since plugin_ stays null, every later call scans the files again and prints these lines
    // again.
    std::cerr << "progress view: no module to load among " << qPrintable(files.join(QStringLiteral(", ")))
              << '\n';
    return nullptr;
}

bool ProgressModule::available() { return plugin() != nullptr; }

QWidget* ProgressModule::open(const std::filesystem::path& log, QWidget* parent)
{
    ProgressViewPlugin* views = plugin();
    // Without a plugin the caller gets nullptr instead of a view.
    return views ? views->openView({ log, scoredExercises() }, parent) : nullptr;
}

QWidget* ProgressModule::openClassOverview(const std::filesystem::path& log, QWidget* parent)
{
    ProgressViewPlugin* views = plugin();
    return views ? views->openClassOverview({ log, scoredExercises() }, parent) : nullptr;
}

} // namespace app
