// SPDX-License-Identifier: GPL-3.0-or-later
// A second Tarvo started in the program folder of a running one brings the running one forward and ends.
#include "support/LockHolder.h"
#include "support/OpenSettings.h"
#include "support/Program.h"
#include "support/UserInput.h"
#include "toolkit/qt/Widgets.h"
#include "windows/ProgramDirectoryLock.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr auto kEndWait = std::chrono::seconds(30);

// The tarvo program started in folder, as a person starts it.
void StartTarvo(QProcess& tarvo, const std::filesystem::path& folder) {
    tarvo.setWorkingDirectory(QString::fromStdString(folder.string()));
    tarvo.start(TARVO_LAUNCHER, {});
}

// Whether tarvo ended by itself while this program's event loop ran, as the running Tarvo's does. One that
// does not end, as one that shows a message box with no one to answer it, is killed.
bool EndsByItself(QProcess& tarvo) {
    const bool ended = QTest::qWaitFor([&] { return tarvo.state() == QProcess::NotRunning; },
                                       int(std::chrono::milliseconds(kEndWait).count()));
    if (!ended) {
        tarvo.kill();
        tarvo.waitForFinished();
    }
    return ended;
}

// Whether a Tarvo runs in folder with its window, which comes to the front on being asked, once it has
// started.
bool RunsWithItsWindow(const std::string& folder) {
    return user::WaitUntil(
        [&] {
            return tk::ForwardRequests::AskRunning(folder, std::chrono::steady_clock::now() + kEndWait) ==
                   tk::ForwardRequests::Asked::InFront;
        },
        kEndWait);
}

std::string BroughtToTheFront(const std::string& folder) {
    return "tarvo: Tarvo is already running in " + folder + ": its window is brought to the front\n";
}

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
        StartTarvo(second, program.dir.Path());
        ASSERT_TRUE(second.waitForStarted());
        EndOf(second);
    }

    // The end of the second start: its status and what it said on standard error.
    void EndOf(QProcess& second) {
        ASSERT_TRUE(EndsByItself(second)) << "the second start did not end";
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
    EXPECT_THAT(error, ::testing::EndsWith(BroughtToTheFront(program.dir.Dir())));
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

// The running one has taken the folder but is still starting: it opens its way to be asked only later.
TEST_F(SecondStart, ASecondStartWaitsForTheRunningOneToListen) {
    laterStarts.reset();
    QProcess second;
    StartTarvo(second, program.dir.Path());
    ASSERT_TRUE(second.waitForStarted());
    QTest::qWait(1000);
    laterStarts = AnswerLaterStarts(*program.dlgStart);

    EndOf(second);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(error, ::testing::EndsWith(BroughtToTheFront(program.dir.Dir())));
    EXPECT_TRUE(program.dialogs.shown.empty());
}

// Real tarvo programs in a fresh program folder with the shipped catalogue, their sockets in a runtime
// folder of the test's own, so that a killed one leaves none behind.
class RealStarts : public ::testing::Test {
protected:
    RealStarts() { WriteBytes(dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini")); }

    TempDir runtime;
    ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.Path().string()};
    TempDir dir;
};

// Round after round, as the race between the two is won either way: the one that takes the folder runs on
// with its window, the other brings that window to the front and ends, showing no message box.
TEST_F(RealStarts, TwoStartsAtOnceTheSecondRaisesTheFirst) {
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess one;
        QProcess other;
        StartTarvo(one, dir.Path());
        StartTarvo(other, dir.Path());
        ASSERT_TRUE(one.waitForStarted());
        ASSERT_TRUE(other.waitForStarted());
        const bool eitherEnded = QTest::qWaitFor(
            [&] { return one.state() == QProcess::NotRunning || other.state() == QProcess::NotRunning; },
            int(std::chrono::milliseconds(kEndWait).count()));
        ASSERT_TRUE(eitherEnded) << "neither start ended";
        QProcess& ended = one.state() == QProcess::NotRunning ? one : other;
        QProcess& running = &ended == &one ? other : one;

        EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended.exitCode(), 0);
        EXPECT_THAT(ended.readAllStandardError().toStdString(),
                    ::testing::EndsWith(BroughtToTheFront(dir.Dir())));
        EXPECT_EQ(running.state(), QProcess::Running) << "both starts ended";
        EXPECT_TRUE(RunsWithItsWindow(dir.Dir()));
        running.kill();
        running.waitForFinished();
    }
}

// A program that held the folder and never answered ends while the second waits for it: the folder is
// free, and the second takes it and runs itself.
TEST_F(RealStarts, WhenTheHolderEndsUnansweredTheSecondStartRunsItself) {
    LockHolder holder(dir.Dir());
    QProcess second;
    StartTarvo(second, dir.Path());
    ASSERT_TRUE(second.waitForStarted());
    QTest::qWait(1000);
    holder.Kill();

    EXPECT_TRUE(RunsWithItsWindow(dir.Dir()));
    EXPECT_EQ(second.state(), QProcess::Running);
    second.kill();
    second.waitForFinished();
}

} // namespace
