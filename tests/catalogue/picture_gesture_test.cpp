/*
 * Plays finger presses, moves and lifts into a PictureGesture and checks where its placement()
 * takes chosen points of the picture.
 */
#include "catalogue/viewer/picture_gesture.h"

#include <QLineF>

#include <gtest/gtest.h>

namespace vendora {
namespace {

void expectTaken(const PictureGesture& gesture, QPointF from, QPointF to)
{
    EXPECT_LT(QLineF(gesture.placement().map(from), to).length(), 1e-6);
}

TEST(PictureGestureTest, TwoFingersZoomAndTurnAndTheOneThatStaysPansWithoutAJump)
{
    PictureGesture gesture;
    gesture.press(0, {90, 100});
    gesture.press(1, {110, 100});
    gesture.move(0, {80, 100});
    gesture.move(1, {120, 100});
    expectTaken(gesture, {100, 100}, {100, 100});
    // The fingers went from 20 to 40 apart around (100, 100), so the 30 below that centre become
    // 60.
    expectTaken(gesture, {100, 130}, {100, 160});

    gesture.move(0, {100, 80});
    gesture.move(1, {100, 120});
    // The line between the fingers has turned by 90 degrees at the same length, so the offset (0,
    // 60) becomes (-60, 0).
    expectTaken(gesture, {100, 130}, {40, 100});

    EXPECT_FALSE(gesture.lift(1, {100, 120}));
    gesture.move(0, {105, 80});
    // The remaining finger moved 5 to the right, and the picture moves by just that.
    expectTaken(gesture, {100, 130}, {45, 100});
}

TEST(PictureGestureTest, FingersAtTheSamePointNeitherCollapseNorBlowUpThePicture)
{
    PictureGesture gesture;
    gesture.press(0, {50, 50});
    gesture.press(1, {50, 50});
    gesture.move(1, {70, 50});
    gesture.move(1, {50, 50});
    expectTaken(gesture, {10, 20}, {10, 20});
}

TEST(PictureGestureTest, ADragThatComesBackIsNoTap)
{
    PictureGesture gesture;
    gesture.press(0, {50, 50});
    gesture.move(0, {51, 50});
    gesture.move(0, {50, 50});
    EXPECT_FALSE(gesture.lift(0, {50, 50}));

    gesture.press(0, {50, 50});
    gesture.move(0, {50, 50});
    EXPECT_TRUE(gesture.lift(0, {50, 50}));
}

} // namespace
} // namespace vendora
