#include "app/Program.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// The program itself, built but not started: nothing is read or written.
class ProgramTest : public ::testing::Test {
protected:
    std::unique_ptr<app::Program> program = std::make_unique<app::Program>();
};

TEST_F(ProgramTest, TheToolkitsOwnTextsReadGerman)
{
    QLineEdit box;
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    EXPECT_TRUE(entries.contains(QStringLiteral("&Rückgängig"))) << entries.join(' ').toStdString();
    EXPECT_FALSE(entries.contains(QStringLiteral("&Undo")));

    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(question.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
}

TEST_F(ProgramTest, EveryWindowCarriesTheProgramsIcon)
{
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QWidget anyWindow;
    EXPECT_EQ(anyWindow.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// A file size limit must make a write fail, not end the program in the middle of a record.
TEST(ProgramStart, AFileSizeLimitDoesNotEndTheProgram)
{
    std::signal(SIGXFSZ, SIG_DFL);
    const app::Program program;
    struct sigaction action = {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
}

TEST_F(ProgramTest, LeavesTheToolkitEnglishAgainWhenItGoes)
{
    program.reset();
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

} // namespace
