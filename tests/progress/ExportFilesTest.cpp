#include "progress/ExportFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The user's folders as the desktop names them (XDG; the tests' own names under Qt's test mode),
// in a home of the test's own.
class ExportFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedConfig;
};

TEST_F(ExportFolderTest, IsTheDocumentsFolderWhereThereIsOneElseHome)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(home.path() + "/")) << documents.toStdString();
    EXPECT_EQ(progress::exportFolder(), home.path()) << "no documents folder yet";
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(progress::exportFolder(), documents);
}

// A Windows share refuses ":" and the other characters Windows keeps for itself in a name.
TEST_F(ExportFolderTest, SuggestsANameWithTheDateAndNoCharacterAShareRefuses)
{
    const QString suggested
        = progress::suggestedExportFile("Verlauf: Anna/Ben <7b>?", QDate(2026, 12, 13), "pdf");
    EXPECT_EQ(suggested, home.filePath("Verlauf- Anna-Ben -7b-- 2026-12-13.pdf"));
}

} // namespace
