/*
 * Checks when entries reach the settings database, and that no trouble with the disk, the folder
 * or the file loses or overwrites a player's save. A test writes through the engine's store, lets
 * frames, life-cycle calls or a quit commit the entries, and then reads the file through a
 * separate `Database`. Differences between the store and the file show what is still waiting to be
 * written. Disk faults last as long as a local object's block, so the steps after the block show
 * the recovery.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "support/Driver.h"
#include "support/FullDisk.h"
#include "support/ReadOnly.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes a database as another program would.
void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

// The `file` member can use `dataFolder` because the driver is a base and is built first. The
// stage starts in the constructor's body, after both.
class StoreTest : public testing::Test, public Driver {
protected:
    StoreTest() { startStage(); }

    /// What another program finds in the file right now.
    Entries onDisk() const { return exists(file) ? Database(file).readAll() : Entries{}; }

    // Static, so that local classes and lambdas without the fixture can call it. The flush covers
    // everything set before it, not only this entry.
    static void save(const std::string& key, const std::string& value) {
        store().setString(key, value);
        store().flush();
    }

    std::filesystem::path file = dataFolder.path() / "settings.db";
};

TEST_F(StoreTest, WhatAFrameFlushesIsCommittedTogetherAtItsEnd) {
    save("a", "1");
    // The action runs inside the frame and finds the disk still empty: even "a", flushed before
    // the frame, waits for the commit at its end. The entry set after the last flush stays out of
    // that commit.
    director().runningScene()->runAction(act::call([this] {
        save("b", "2");
        store().setString("not flushed", "3");
        EXPECT_THAT(onDisk(), IsEmpty());
    }));
    frame();
    EXPECT_EQ(onDisk(), (Entries{{"a", "1"}, {"b", "2"}}));
}

TEST_F(StoreTest, NothingIsDrawnBeforeItIsOnTheDisk) {
    struct Witness : Node {
        std::function<void()> look;
        void draw(Canvas&, const Transform&) override { look(); }
    };
    Entries seen;
    const auto witness = std::make_shared<Witness>();
    // Drawing reads the file in the same frame in which the action saves, so a commit made after
    // drawing would leave `seen` empty.
    witness->look = [&] { seen = onDisk(); };
    witness->runAction(act::call([] { save("answer", "given"); }));
    director().runningScene()->addChild(witness);
    engine().frame(0);
    EXPECT_EQ(seen, (Entries{{"answer", "given"}}));
}

TEST_F(StoreTest, EachLifeCycleCallCommitsWithoutWaitingForAFrame) {
    struct Saver : Application {
        bool onLaunched() override {
            save("state", "launched");
            return true;
        }
        void onEnteredBackground() override { save("state", "away"); }
        void onEnteringForeground() override { save("state", "back"); }
    };
    // No frame runs between these calls and the checks, so each call has to commit by itself.
    engine().launch(std::make_unique<Saver>());
    EXPECT_EQ(onDisk()["state"], "launched");
    engine().enterBackground();
    EXPECT_EQ(onDisk()["state"], "away");
    engine().enterForeground();
    EXPECT_EQ(onDisk()["state"], "back");
}

TEST_F(StoreTest, AStepThatAnExceptionCutShortIsNotCommitted) {
    save("whole", "1");
    // The stage's engine holds the folder, so it must go before a second engine can open it.
    quit();
    const auto play = [this] {
        // The engine is local to the lambda, so the exception destroys it on the way out. That
        // closing must not commit "half", although it was flushed before the throw.
        Engine failing(host, {assets, dataFolder.path()});
        post([] {
            save("half", "1");
            throw std::runtime_error("between two writes");
        });
        failing.step(0);
    };
    EXPECT_THROW(play(), std::runtime_error);
    EXPECT_EQ(onDisk(), (Entries{{"whole", "1"}}));
}

TEST_F(StoreTest, TheFolderIsKeptToOneCopyOfTheGameAtATime) {
    // The lock is refused while the fixture's own engine runs, and granted once that engine has
    // quit.
    EXPECT_THROW(FolderLock{dataFolder.path()}, std::runtime_error);
    quit();
    EXPECT_NO_THROW(FolderLock{dataFolder.path()});
}

TEST_F(StoreTest, TypedValuesSurviveARelaunch) {
    // The length is given because the text has a zero byte after 24 characters; without it the
    // string would end there and lose the last three bytes, the invalid UTF-8 among them.
    const std::string awkward("'); DROP TABLE entries; \0 \xFF", 27);
    store().setBool("bool", false);
    store().setInt("int", -7);
    store().setFloat("float", 0.1F);
    save(awkward, awkward);
    startEngine();

    // Each default differs from the stored value, so a lost entry can't pass for a kept one.
    EXPECT_FALSE(store().getBool("bool", true));
    EXPECT_EQ(store().getInt("int", 0), -7);
    EXPECT_EQ(store().getFloat("float", 0), 0.1F);
    EXPECT_EQ(store().getString(awkward), awkward);
    // Text that is not a number gives the caller's default.
    EXPECT_EQ(store().getInt(awkward, 5), 5);
}

TEST_F(StoreTest, ReadsASaveThatAnotherProgramWrote) {
    quit();
    // SQLite's names are the same in any case.
    runSql(file,
           "PRAGMA journal_mode = WAL; CREATE TABLE Entries(KEY TEXT PRIMARY KEY, Value TEXT NOT NULL);"
           "INSERT INTO entries VALUES ('name', 'Kai'); ANALYZE");
    // The file differs from the store's own in the case of its names and in the statistics table
    // that ANALYZE adds, yet it must be taken as a good save, without a message.
    startEngine();
    EXPECT_EQ(store().getString("name"), "Kai");
    save("name", "Ren");
    // No frame has run since the save, so "Ren" must be written as the old engine makes way for
    // the new one.
    startEngine();
    EXPECT_EQ(store().getString("name"), "Ren");
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(StoreTest, AFailedCommitIsToldOnceKeptAndRetried) {
    save("a", "old");
    frame();
    {
        // Saves and retries fail until the block ends. Six seconds and two saves must still give
        // one message, not one for each attempt.
        const FullDisk full;
        save("a", "new");
        wait(3s);
        save("b", "new");
        wait(3s);
    }
    EXPECT_EQ(host.messages.size(), 1U);
    // The game goes on with the new value from memory while the file keeps the old one whole.
    EXPECT_EQ(store().getString("a"), "new");
    EXPECT_EQ(onDisk(), (Entries{{"a", "old"}}));

    // Nothing is saved after the disk has room again, so both entries can only arrive by a retry.
    wait(2s);
    EXPECT_EQ(onDisk(), (Entries{{"a", "new"}, {"b", "new"}}));
}

TEST_F(StoreTest, ProgressMadeInAReadOnlyFolderIsSavedOnceItCanBe) {
    struct Case {
        const char* when;
        std::function<void()> afterwards;
    };
    const std::vector<Case> cases{{"a second later", [this] { wait(2s); }},
                                  {"on closing", [this] { quit(); }}};
    for (const auto& [when, afterwards] : cases) {
        SCOPED_TRACE(when);
        startEngine();
        save("a", "old");
        frame();
        quit();
        // Leaves only this case's message to be counted below.
        host.messages.clear();
        {
            const ReadOnly locked(dataFolder.path());
            startStage();
            EXPECT_EQ(store().getString("a"), "old");
            save("a", when);
            wait(2s);
        }
        EXPECT_EQ(host.messages.size(), 1U);
        EXPECT_EQ(onDisk()["a"], "old");
        // The folder can be written again by now. The first case relies on the retry, the second
        // on the last commit while quitting.
        afterwards();
        EXPECT_EQ(onDisk()["a"], when);
    }
}

TEST_F(StoreTest, ASaveOnADriveThatIsNotMountedIsLeftAlone) {
    // The save is linked to a drive's mount point, which is an empty folder while the drive is away.
    const TempFolder mountPoint;
    const TempFolder drive;
    const auto real = mountPoint.path() / "settings.db";
    // Moving the file away leaves the link at `file` pointing to nothing, as when the drive is
    // unplugged.
    const auto unmount = [&] { Database::move(real, drive.path() / "settings.db"); };
    const auto mount = [&] { Database::move(drive.path() / "settings.db", real); };
    save("a", "real");
    quit();
    Database::move(file, real);
    std::filesystem::create_symlink(real, file);

    unmount();
    try {
        startEngine();
        ADD_FAILURE() << "a game was started without its save";
    } catch (const std::runtime_error& error) {
        // The message has to name the link's target, since that is the path the player can look
        // for.
        EXPECT_THAT(error.what(), HasSubstr(real.string() + ", which is missing"));
    }
    // SQLite would create a missing database through the link, and the new file would then stand
    // in the way of the real save.
    EXPECT_FALSE(exists(real));
    mount();
    startStage();
    EXPECT_EQ(store().getString("a"), "real");

    {
        // The full disk keeps "b" waiting, so the engine has something to write when the drive
        // disappears.
        const FullDisk full;
        save("b", "later");
        wait(2s);
    }
    unmount();
    wait(2s);
    EXPECT_FALSE(exists(real)) << "a few entries have been written in the save's place";
    mount();
    // The waiting entry now joins the real save, and "a" is still there.
    wait(2s);
    EXPECT_EQ(onDisk(), (Entries{{"a", "real"}, {"b", "later"}}));
}

TEST_F(StoreTest, ANewGamesFirstSaveIsNotReplacedOnceItGoesOutOfReach) {
    const TempFolder drive;
    // Here the file is created by this very run and is no link, so its disappearance must be
    // noticed without either hint.
    save("a", "first");
    frame();
    {
        const FullDisk full;
        save("b", "later");
        wait(2s);
    }
    Database::move(file, drive.path() / "settings.db");
    wait(2s);
    EXPECT_FALSE(exists(file)) << "a few entries have been written in the save's place";
    Database::move(drive.path() / "settings.db", file);
    wait(2s);
    EXPECT_EQ(onDisk(), (Entries{{"a", "first"}, {"b", "later"}}));
}

TEST_F(StoreTest, TheFolderIsFreeAfterQuittingThoughAChildIsJustBeingStarted) {
    // The child gets copies of the engine's open files and stands for a program that has been
    // forked but not yet replaced. The folder must become free although those copies are still
    // open.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // `pause` sleeps until the signal below. `_exit` would end the child without running the
    // parent's destructors or the other tests.
    if (child == 0) _exit(pause());

    EXPECT_NO_THROW(startEngine());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(StoreTest, ASaveIsReadOnAFullDisk) {
    save("a", "kept");
    quit();
    {
        const FullDisk full;
        // Opening an existing save must need no disk space, or the player would see an empty game
        // or a message.
        startEngine();
    }
    EXPECT_EQ(store().getString("a"), "kept");
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    // Enough entries to fill many pages, so that half of the file is a broken database and not
    // merely a shorter one.
    for (int i = 0; i < 500; ++i) save(format("key %d", i), std::string(50, 'x'));
    quit();
    const std::string whole = readFile(file).value_or("");
    // Files of other programs, or saves that another program has reshaped.
    const auto written = [this](const char* sql) {
        const auto other = dataFolder.path() / "other.db";
        std::filesystem::remove(other);
        runSql(other, sql);
        return readFile(other).value_or("");
    };
    // The last four are sound databases that the store still can't use: a foreign column that must
    // be filled, no primary key, a view in place of the table, and a trigger that empties the
    // table after each insert.
    const std::vector<std::string> damages{
        "This is not a database, but somebody's diary.",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, 1),
        written("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT, owner TEXT NOT NULL);"
                "INSERT INTO entries VALUES ('key 1', 'theirs', 'another program')"),
        written("CREATE TABLE entries(key TEXT, value TEXT); INSERT INTO entries VALUES ('key 1', 'x')"),
        written("CREATE TABLE kept(key TEXT PRIMARY KEY, value TEXT); INSERT INTO kept VALUES ('key 1', 'x');"
                "CREATE VIEW entries AS SELECT key, value FROM kept"),
        written("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT); INSERT INTO entries VALUES ('key "
                "1', 'x');"
                "CREATE TRIGGER meddles AFTER INSERT ON entries BEGIN DELETE FROM entries; END")};
    for (const std::string& damaged : damages) {
        dataFolder.write("settings.db", damaged);
        startEngine();
        // The complete save and all four foreign databases hold "key 1", so an empty answer shows
        // that nothing was taken over from them.
        EXPECT_EQ(store().getString("key 1"), "");
        save("fresh", "1");
        quit();
        EXPECT_EQ(onDisk(), (Entries{{"fresh", "1"}}));
    }

    // Stops here on a mismatch, as the loop below uses the same index for both lists.
    ASSERT_EQ(host.messages.size(), damages.size());
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // The numbers go up with each file set aside, from damaged-1 to damaged-7, so none
        // replaces an earlier one. The contents must match byte for byte.
        const std::string aside = format("%s.damaged-%zu", file.c_str(), i + 1);
        EXPECT_THAT(host.messages[i].text, HasSubstr(aside));
        EXPECT_EQ(readFile(aside), damages[i]);
    }
}

}  // namespace
}  // namespace testing_support
