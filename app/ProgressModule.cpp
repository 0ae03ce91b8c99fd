#include "app/ProgressModule.h"

#include "app/ModulePlaces.h"
#include "app/ProgressViewPlugin.h"
#include "app/ScoredExercises.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <iostream>
#include <utility>

namespace app {

namespace {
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

ProgressModule::ProgressModule()
    : ProgressModule(programModuleFiles())
{
}

ProgressModule::ProgressModule(QStringList moduleFiles)
    : moduleFiles_(std::move(moduleFiles))
{
}

ProgressViewPlugin* ProgressModule::plugin()
{
    if (plugin_)
        return plugin_;
    for (const QString& file : std::as_const(moduleFiles_)) {
        if (!QFileInfo::exists(file))
            continue;
        loader_.setFileName(file);
        plugin_ = qobject_cast<ProgressViewPlugin*>(loader_.instance());
        if (plugin_)
            return plugin_;
        std::cerr << "progress view: " << qPrintable(loader_.errorString()) << '\n';
    }
    std::cerr << "progress view: no module to load among "
              << qPrintable(moduleFiles_.join(QStringLiteral(", "))) << '\n';
    return nullptr;
}

QWidget* ProgressModule::open(const std::filesystem::path& log, QWidget* parent)
{
    ProgressViewPlugin* views = plugin();
    return views ? views->openView({ log, scoredExercises() }, parent) : nullptr;
}

} // namespace app
