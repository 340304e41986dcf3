#include "stage/pointer.h"

#include <gmock/gmock.h>

namespace thimble::stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every drawing is a square of side 10.
class Squares final : public Ink {
    // The far edges are excluded, so of two squares at 0 and 10 only the second covers x = 10.
    bool covers(const Shape& shape, Point point) override {
        const Point from = shape.transform.apply({0, 0});
        const Point to = shape.transform.apply({10, 10});
        return point.x >= from.x && point.x < to.x && point.y >= from.y && point.y < to.y;
    }
};

class PointerTest : public testing::Test {
protected:
    // The drawing sits on an unnamed child while the handler is on the clip, so a tap has to
    // bubble up at least one level to be recorded.
    Node& square(Node& parent, const std::string& name, double x) {
        Node& clip = parent.add_child(std::make_unique<Node>(name));
        clip.transform.x = x;
        clip.on_tap = [this, name] { taps.push_back(name); };
        clip.add_child(std::make_unique<Node>()).drawing = DrawingId{};
        return clip;
    }

    std::vector<std::string> drag(double from, double to) {
        pointer.press(root, {from, 5});
        pointer.release(root, {to, 5});
        return std::exchange(taps, {});
    }
    std::vector<std::string> tap(double x) { return drag(x, x); }

    Node root{"root"};
    Squares ink;
    Pointer pointer{ink};
    std::vector<std::string> taps;
};

TEST_F(PointerTest, ATapGoesToTheTopmostPaintAndBubblesUp) {
    // Outer covers 0 to 10, inner 20 to 30 and top 5 to 15. At 7 both outer and top are hit, and
    // the one added later wins; 17 lies in the gap.
    square(square(root, "outer", 0), "inner", 20);
    Node& top = square(root, "top", 5);
    EXPECT_THAT(tap(2), ElementsAre("outer"));
    EXPECT_THAT(tap(7), ElementsAre("top"));
    EXPECT_THAT(tap(25), ElementsAre("inner", "outer"));
    EXPECT_THAT(tap(17), IsEmpty());

    top.on_tap = nullptr;
    EXPECT_THAT(tap(7), IsEmpty()) << "an unbound drawing still stops a tap";
}

TEST_F(PointerTest, AParentHidesMovesAndScalesItsChildren) {
    Node& outer = square(root, "outer", 100);
    square(outer, "inner", 20);
    // Inner now covers 100 + 2 * 20 = 140 to 160; without the scale it would end at 130 and the
    // tap at 158 would miss.
    outer.transform.scale = 2;
    EXPECT_THAT(tap(158), ElementsAre("inner", "outer"));
    outer.visible = false;
    EXPECT_THAT(tap(158), IsEmpty());
}

TEST_F(PointerTest, PressAndReleaseMustMeetOnOneThing) {
    const Node& left = square(root, "left", 0);
    square(root, "right", 10);
    EXPECT_THAT(drag(2, 12), IsEmpty());
    EXPECT_THAT(drag(2, 8), ElementsAre("left"));

    pointer.press(root, {2, 5});
    EXPECT_EQ(pointer.pressed(), &left);
    pointer.move(root, {12, 5});
    EXPECT_EQ(pointer.pressed(), nullptr);
    pointer.cancel();
    pointer.release(root, {2, 5});
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(PointerTest, AHandlerMayDestroyWhatWasTapped) {
    // The handler of inner removes both squares while the tap is still bubbling, yet outer must
    // still get its turn.
    square(square(root, "outer", 0), "inner", 0).on_tap = [this] { root.remove_children(); };
    EXPECT_THAT(tap(5), ElementsAre("outer"));
    EXPECT_THAT(tap(5), IsEmpty());
}

}  // namespace
}  // namespace thimble::stage
