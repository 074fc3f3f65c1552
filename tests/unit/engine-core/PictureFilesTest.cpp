// Pictures written off the main thread: in the order given, in the writable directory of the
// moment they were handed over, and complete once waitUntilWritten returns.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/Image.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"

namespace {

// Gives each test an empty folder with two subfolders and points the engine's writable path at the
// first. That path is shared by the whole process, so the old one is saved and put back.
class PictureFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _savedWritable = engine::FileUtils::getInstance().getWritablePath();
        // The process id keeps test processes running side by side out of each other's folders.
        _folder = (std::filesystem::temp_directory_path() /
                   ("zarnovi-picture-files-" + std::to_string(::getpid())))
                      .string() +
                  "/";
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder + "first");
        std::filesystem::create_directories(_folder + "second");
        engine::FileUtils::getInstance().setWritablePath(_folder + "first/");
    }
    void TearDown() override {
        // Must come first: a picture still in the queue could otherwise be written while its
        // folder is being removed.
        engine::PictureFiles::instance().waitUntilWritten();
        engine::FileUtils::getInstance().setWritablePath(_savedWritable);
        std::filesystem::remove_all(_folder);
    }

    // Hands over a picture of one colour.
    static bool save(const engine::Color4B& color, const std::string& path, bool withAlpha) {
        // This image is gone when the call returns, possibly before anything is written, so the
        // queue has to hold pixels of its own.
        engine::Image image;
        image.initWithColor(64, 32, color);
        return engine::PictureFiles::instance().saveInBackground(image, path, withAlpha);
    }

    std::string _folder, _savedWritable;
};

TEST_F(PictureFilesTest, TheLastPictureOfAFileWinsAndEachLandsInTheFolderOfItsCall) {
    engine::PictureFiles& files = engine::PictureFiles::instance();
    // Many pictures of one name: the worker must keep their order.
    for (int n = 0; n < 8; ++n)
        ASSERT_TRUE(save(engine::Color4B(uint8_t(n * 30), 0, 0, 255), "shot.png", false));
    // Changed while earlier pictures may still be waiting; they must land in first/ all the same,
    // and only the next one in second/.
    engine::FileUtils::getInstance().setWritablePath(_folder + "second/");
    ASSERT_TRUE(save(engine::Color4B(0, 200, 0, 128), "shot.png", true));
    files.waitUntilWritten();

    engine::Image first, second;
    ASSERT_TRUE(first.initWithImageFile(_folder + "first/shot.png"));
    EXPECT_EQ(first.getWidth(), 64);
    EXPECT_EQ(first.getHeight(), 32);
    // The last of the eight has n = 7, so red is 7 * 30 = 210.
    EXPECT_EQ(first.getPixel(3, 3), engine::Color4B(210, 0, 0, 255));
    ASSERT_TRUE(second.initWithImageFile(_folder + "second/shot.png"));
    EXPECT_EQ(second.getPixel(3, 3), engine::Color4B(0, 200, 0, 128)) << "kept its alpha";
    // Written atomically: no temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder + "first"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PictureFilesTest, NothingIsQueuedForAnEmptyPictureOrName) {
    engine::PictureFiles& files = engine::PictureFiles::instance();
    EXPECT_FALSE(files.saveInBackground(engine::Image(), "empty.png", true));
    EXPECT_FALSE(save(engine::Color4B(1, 2, 3, 255), "", true));
    // Two by three pixels of four bytes need 24 bytes, and only 20 are given.
    EXPECT_FALSE(files.saveInBackground(std::vector<uint8_t>(4 * 5, 0), 2, 3, "short.png", true))
        << "fewer bytes than the size says";
    EXPECT_FALSE(files.saveInBackground({}, 0, 0, "empty.png", true));
    files.waitUntilWritten();  // returns at once with nothing queued
    EXPECT_FALSE(std::filesystem::exists(_folder + "first/empty.png"));
}

TEST_F(PictureFilesTest, AFolderThatCannotBeWrittenIsLoggedAndTheQueueGoesOn) {
    engine::PictureFiles& files = engine::PictureFiles::instance();
    // The call succeeds although the file can never be written: its result tells only that the
    // picture was queued. The next picture must still get through.
    ASSERT_TRUE(save(engine::Color4B(9, 9, 9, 255), "/proc/no-such/shot.png", true));
    ASSERT_TRUE(save(engine::Color4B(9, 9, 9, 255), "after.png", true));
    files.waitUntilWritten();
    EXPECT_TRUE(std::filesystem::exists(_folder + "first/after.png"));
}

}  // namespace
