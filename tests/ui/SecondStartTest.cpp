// SPDX-License-Identifier: GPL-3.0-or-later
// A second Tarvo started in the program folder of a running one brings the running one forward and ends.
#include "support/OpenSettings.h"
#include "support/Program.h"
#include "support/UserInput.h"
#include "toolkit/qt/Widgets.h"
#include "windows/ProgramDirectoryLock.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Tarvo running in its program folder as its program entry starts it: the folder locked, the windows made,
// later starts answered.
class SecondStart : public ::testing::Test {
protected:
    SecondStart() {
        std::filesystem::current_path(program.dir.Path());
        EXPECT_EQ(LockProgramDirectory(lock), std::nullopt);
        program.Start();
        laterStarts = AnswerLaterStarts(*program.dlgStart);
    }

    // The tarvo program started in the same folder, as a person starts it again; this program's event loop
    // runs meanwhile, as the running Tarvo's does.
    void StartAgain() {
        QProcess second;
        second.setWorkingDirectory(QString::fromStdString(program.dir.Path().string()));
        second.start(TARVO_LAUNCHER, {});
        ASSERT_TRUE(second.waitForStarted());
        const bool ended = QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000);
        if (!ended) {
            second.kill();
            second.waitForFinished();
        }
        ASSERT_TRUE(ended) << "the second start did not end";
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        status = second.exitCode();
        error = second.readAllStandardError().toStdString();
    }

    Program program;
    std::unique_ptr<platform::InstanceLock> lock;
    std::unique_ptr<tk::ForwardRequests> laterStarts;
    int status = -1;
    std::string error;
};

TEST_F(SecondStart, TheRunningStartWindowComesToTheFrontAndTheSecondEndsWithStatusZero) {
    ASSERT_TRUE(user::ShowActive(*program.dlgStart));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const auto before = EntriesOf(program.dir.Path());

    StartAgain();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(error, ::testing::EndsWith("tarvo: Tarvo is already running in " + program.dir.Dir() +
                                           ": its window is brought to the front\n"));
    EXPECT_TRUE(user::WaitActive(*program.dlgStart));
    EXPECT_TRUE(program.dlgStart->Visible());
    EXPECT_TRUE(program.dialogs.shown.empty());
    EXPECT_EQ(EntriesOf(program.dir.Path()), before) << "the second start made or changed a file";
}

TEST_F(SecondStart, WhileTheSettingsWindowIsOpenItComesToTheFront) {
    ASSERT_TRUE(OpenSettings(program));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    StartAgain();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(user::WaitActive(*program.formMain));
    EXPECT_FALSE(program.dlgStart->Visible()) << "the start window stays hidden behind the settings";
}

} // namespace
