#include "core/editor/images.h"

#include <gtest/gtest.h>

#include "support/fake_pictures.h"
#include "support/fakes.h"

namespace kvt {
namespace {

class Images : public ::testing::Test {
protected:
    Images() {
        dir.write("a.bmp", test::bitmapBytes());
        dir.write("b.bmp", test::bitmapBytes());
        dir.write("notes.bmp", "just some text");
    }
    test::TempDir dir;
    test::FakePictures pictures;
    ImagePreview preview;
};

TEST_F(Images, ABlankNameShowsNoPreviewAndReadsNothing) {
    for (const char* blank : {"", " ", "\t"}) {
        preview = ImagePreview{true, true, "a.bmp"};
        loadItemImage(blank, preview, pictures, dir.path());
        EXPECT_FALSE(preview.sizeShown) << '"' << blank << '"';
        EXPECT_FALSE(preview.pictureShown);
        EXPECT_EQ(preview.loadedName, "a.bmp");   // the control keeps its picture, hidden
    }
    EXPECT_TRUE(pictures.reads.empty());
}

TEST_F(Images, ASetNameShowsTheSizeBoxesAndThePictureThatLoaded) {
    loadItemImage("a.bmp", preview, pictures, dir.path());
    EXPECT_EQ(preview, (ImagePreview{true, true, "a.bmp"}));
    EXPECT_EQ(pictures.picture, "a.bmp");
    // Two blanks sort after one: the name counts as set, and names no file.
    loadItemImage("  ", preview, pictures, dir.path());
    EXPECT_EQ(preview, (ImagePreview{true, true, "a.bmp"}));
}

TEST_F(Images, AFailedLoadKeepsTheLastPictureThatLoadedAndItsVisibility) {
    // Typed letter by letter: only the complete names load.
    for (const char* typed : {"b", "b.", "b.b", "b.bm", "b.bmp", "b.bmpx", "notes.bmp"}) {
        loadItemImage(typed, preview, pictures, dir.path());
    }
    EXPECT_EQ(preview, (ImagePreview{true, true, "b.bmp"}));
    EXPECT_EQ(pictures.picture, "b.bmp");

    // Hidden by a blank name, a failing name shows the size boxes but not the picture.
    loadItemImage("", preview, pictures, dir.path());
    loadItemImage("missing.bmp", preview, pictures, dir.path());
    EXPECT_EQ(preview, (ImagePreview{true, false, "b.bmp"}));

    // Before any picture loaded, a failing name shows no picture at all.
    ImagePreview fresh;
    loadItemImage("missing.bmp", fresh, pictures, dir.path());
    EXPECT_EQ(fresh, (ImagePreview{true, false, ""}));
}

TEST_F(Images, NamesAreLookedUpInTheProgramFolder) {
    loadItemImage("a.bmp", preview, pictures, dir.path() / "elsewhere");
    EXPECT_FALSE(preview.pictureShown);
    loadItemImage("a.bmp", preview, pictures, dir.path());
    EXPECT_TRUE(preview.pictureShown);
}

TEST_F(Images, ThePictureWindowSaysImageNotFoundOnlyWhenTheLoadFails) {
    test::RecordingBoxes boxes;
    EXPECT_TRUE(loadPictureWindow("a.bmp", pictures, dir.path(), boxes));
    EXPECT_TRUE(boxes.messages.empty());
    for (const char* name : {"missing.bmp", "notes.bmp", "", " "}) {
        EXPECT_FALSE(loadPictureWindow(name, pictures, dir.path(), boxes)) << name;
    }
    EXPECT_EQ(boxes.messages, std::vector<std::string>(4, "image not found"));
}

TEST(PictureWindow, StretchesOnlyAbove60TwipsWideAnd100High) {
    struct Case { TwipSize outer; std::optional<TwipSize> image; };
    const Case cases[] = {
        {{4770, 4545}, TwipSize{4710, 4445}},
        {{61, 101}, TwipSize{1, 1}},
        {{60, 4545}, std::nullopt},
        {{4770, 100}, std::nullopt},
        {{0, 0}, std::nullopt},
        {{9000, 300}, TwipSize{8940, 200}},   // width and height independently
        {{300, 9000}, TwipSize{240, 8900}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pictureSizeFor(c.outer), c.image) << c.outer.width << "x" << c.outer.height;
    }
}

}  // namespace
}  // namespace kvt
