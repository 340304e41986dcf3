/*
 * Builds clips from small SVG sheets written to a scratch folder. The first test places a clip
 * from one sheet in another twice, as a live child and as a mere picture, and reads the result
 * from its names and its draw list. The second breaks the placed sheet in different ways and
 * expects an AssetError that names that sheet and the fault.
 */
#include "render/svg_library.h"

#include "stage/asset_error.h"
#include "stage/draw_list.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace thimble::render {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SvgLibrary, PlacesClipsOfOtherSheets) {
    test::ScratchFolder folder;
    folder.write("parts.svg", R"(<svg>
        <g id="hat" data-name="hat" data-tint="1 2 3" data-frame="10 10 20 40" display="none">
          <rect/><rect/><g data-name="band" data-kind="button"><rect/></g>
        </g></svg>)");
    SvgLibrary library(folder.write("main.svg", R"svg(<svg>
        <g data-class="Main"><g transform="translate(1 2) scale(2)">
          <use data-name="worn" href="parts.svg#hat" x="5"/>
          <g data-name="thumbnail">
            <use href="{own}/parts.svg#hat" width="10" height="10" data-tint="9 9 9"/>
          </g>
        </g></g></svg>)svg"));
    const auto clip = library.instantiate("Main");

    EXPECT_TRUE(clip->child("worn").child("band").is_button);
    EXPECT_EQ(clip->child("thumbnail").find("band"), nullptr) << "a picture has no names";
    const stage::DrawList list = stage::draw_list(*clip);
    // Each of the two placements gives two drawings, the merged pair of rectangles and the band,
    // with the live child first.
    ASSERT_EQ(list.size(), 4) << "the two neighbouring shapes are one drawing";
    // The x of 5 is scaled by the group before its offset is added: 1 + 2 * 5 = 11.
    EXPECT_EQ(list[0].shape.transform, (stage::Transform{11, 2, 2}));
    EXPECT_EQ(list[0].tint, (stage::Tint{1, 2, 3}));
    EXPECT_EQ(list[2].shape.drawing, list[0].shape.drawing);
    // The frame of 20 by 40 fits into 10 by 10 at a scale of 0.25 and is centred across. Its
    // corner at 10 10 then puts the origin at 0, -2.5, which the group turns into 1 + 2 * 0 = 1
    // and 2 - 2 * 2.5 = -3, at a scale of 0.5.
    EXPECT_EQ(list[2].shape.transform, (stage::Transform{1, -3, 0.5}));
    // The tint given where the clip is placed replaces the clip's own and is not added to it.
    EXPECT_EQ(list[2].tint, (stage::Tint{9, 9, 9}));
}

TEST(SvgLibrary, AFaultNamesItsFileAndWhatIsWrong) {
    // Maps the text of a broken parts.svg to words that the message must contain.
    const std::map<std::string, std::string> faults{
        {R"(<svg><g id="hat">)", "malformed"},
        {"", "malformed"},
        {"<html/>", "not an SVG"},
        {R"(<svg><g id="cap"/></svg>)", "'hat'"},
        {R"(<svg><g id="hat"><g data-name="brim"/></g></svg>)", "'band'"},
        {R"(<svg><g id="hat"/><g id="hat"/></svg>)", "twice"},
        {R"svg(<svg><path id="hat" fill="url(#silk)"/></svg>)svg", "'silk'"},
        {R"(<svg><g id="hat" data-tint="1 2 300"/></svg>)", "data-tint"},
        {R"svg(<svg><g id="hat" data-name="hat" transform="rotate(9)"/></svg>)svg", "rotate(9)"},
        {R"(<svg><g id="hat"><use href="parts.svg#hat"/></g></svg>)", "places itself"},
    };
    test::ScratchFolder folder;
    const auto main =
        folder.write("main.svg", R"(<svg><use data-class="Main" href="parts.svg#hat"/></svg>)");
    // A new library each time reads the rewritten sheet afresh. Asking for "band" brings out the
    // case where the sheet loads but lacks that child.
    const auto load = [&] { (void)SvgLibrary(main).instantiate("Main")->child("band"); };
    const auto fails_with = [](const std::string& words) {
        // The message has to name parts.svg, where the fault is, though loading began with
        // main.svg.
        return ThrowsMessage<stage::AssetError>(AllOf(HasSubstr("parts.svg: "), HasSubstr(words)));
    };

    // Must run before the loop, while parts.svg does not exist yet.
    EXPECT_THAT(load, fails_with("missing"));
    for (const auto& [sheet, words] : faults) {
        folder.write("parts.svg", sheet);
        EXPECT_THAT(load, fails_with(words)) << sheet;
    }
}

}  // namespace
}  // namespace thimble::render
