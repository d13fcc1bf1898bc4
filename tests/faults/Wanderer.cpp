/*
 * Plays the application at random, one step at a time. Each step draws an action, waits until
 * nothing from outside is pending, checks that the purse is not negative, and restarts if the
 * application asked to quit. Buttons are found by walking the scene and testing what lies on top
 * at their centres, so it taps only what a finger could hit. All choices come from one generator,
 * so an added or reordered draw changes the walk that a seed stands for.
 */
#include "tests/faults/Wanderer.h"

#include "core/state/SaveLoadSystem.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Button.h"

namespace fablewick {
namespace {

QPointF Centre(const Node& node) {
    return node.mapToScene({node.Width() / 2, node.Height() / 2});
}

// The topmost node at the centre must be this one or lie within it, such as a label on a button. A
// window on top, or a centre off the screen, puts it out of reach.
bool IsWithinReach(const Node& node) {
    const Node* hit = Stage::Current().NodeAt(Centre(node));
    return hit && (hit == &node || node.isAncestorOf(hit));
}

/// The centres, in the window, of the buttons that a finger can reach.
void CollectControls(const Node& node, std::vector<QPointF>& points) {
    // Leaves out the whole branch, as nothing below an inactive node can be tapped.
    if (!node.IsActive())
        return;
    if (qobject_cast<const Button*>(&node) && IsWithinReach(node))
        points.push_back(Centre(node));
    for (const Node* child : node.Children())
        CollectControls(*child, points);
}

} // namespace

void Wanderer::Walk(int steps) {
    // An assertion that fails inside a step returns only from that function, so the walk has to
    // look for failures itself to stop.
    for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
        TakeStep();
        AwaitReplies();
        // Fetched in every round, since a step may have restarted the application.
        const SaveLoadSystem& wallet = *journey_.GC().DataC;
        ASSERT_GE(wallet.Diamonds, 0) << "step " << step;
        ASSERT_GE(wallet.Keys, 0) << "step " << step;
        if (journey_.quitRequested)
            journey_.Restart();
    }
}

void Wanderer::AwaitReplies() {
    constexpr int MostFrames = 600;
    // Two quiet frames in a row are needed, because a reply may start another request in the next
    // frame, which sets the count back to 0. After 600 frames it goes on regardless.
    for (int frame = 0, quiet = 0; quiet < 2 && frame < MostFrames; ++frame) {
        journey_.Step();
        quiet = journey_.platform().loop.IsAwaitingOutside() ? 0 : quiet + 1;
    }
}

void Wanderer::TakeStep() {
    FrameLoop& loop = journey_.platform().loop;
    // Of 200 rolls, 90 tap a button, 30 read, 30 tap anywhere, 10 drag, 10 go back, 25 let time
    // pass, 4 leave and return, and 1 restarts.
    const int roll = random_.Range(0, 200);
    if (roll < 90) {
        TapAControl();
    } else if (roll < 120) {
        ReadAWhile();
    } else if (roll < 150) {
        journey_.TapAt(AnyPoint());
    } else if (roll < 160) {
        Drag();
    } else if (roll < 170) {
        journey_.PressBack();
    } else if (roll < 195) {
        loop.Tick(random_.Unit() * 3);
    } else if (roll < 199) {
        loop.SetPaused(true);
        // The clock moves while the loop is paused, by -24 to 71 hours, so on return it may even
        // have gone backwards.
        journey_.clock.Advance(TimeSpan::FromHours(random_.Range(-24, 72)));
        loop.SetPaused(false);
    } else {
        journey_.Restart();
    }
}

void Wanderer::TapAControl() {
    const Stage& stage = Stage::Current();
    std::vector<QPointF> points;
    CollectControls(stage.World(), points);
    // Without a button in reach it taps anywhere and lets a second pass, up to 120 times, before
    // it calls the screen a dead end.
    for (int seconds = 0; points.empty(); ++seconds) {
        ASSERT_LT(seconds, 120) << "There is no way onward";
        journey_.TapAt(AnyPoint());
        journey_.platform().loop.Tick(1);
        AwaitReplies();
        CollectControls(stage.World(), points);
    }
    const QPointF point = points[random_.Range(0, int(points.size()))];
    // Logged before the tap, which may destroy the node. The log then shows the way to a failure.
    Log::Info("The wanderer taps " + stage.NodeAt(point)->Path());
    journey_.TapAt(stage.WorldPoint(point));
}

/// Taps all over the screen would seldom get as far as a chapter's end.
void Wanderer::ReadAWhile() {
    const Stage& stage = Stage::Current();
    for (int taps = 0; taps < 60; ++taps) {
        // The order is the precedence. A random answer from 0 to 2 is tried first, then answer 0
        // in case that one is not shown, and reading on comes last.
        const QStringList ways = {"ChooseYourLook/AcceptButton",
                                  "TypeYourName/AcceptButton",
                                  "Wardrobe/AcceptButton",
                                  Format("ChoiceBlock/{0}", random_.Range(0, 3)),
                                  "ChoiceBlock/0",
                                  "ContinueHandlerWrapper"};
        const auto way = std::ranges::find_if(ways, [&](const QString& path) {
            return journey_.IsShown(path) && IsWithinReach(*journey_.FindAll(path).front());
        });
        // Nothing to read on this screen, so the walk takes its next step.
        if (way == ways.end())
            return;
        journey_.TapAt(stage.WorldPoint(Centre(*journey_.FindAll(*way).front())));
        for (int second = 0; second < 3; ++second)
            journey_.platform().loop.Tick(1);
        AwaitReplies();
    }
}

void Wanderer::Drag() {
    constexpr int Frames = 4;
    const QPointF from = AnyPoint();
    const QPointF to = AnyPoint();
    journey_.Press(from);
    for (int frame = 1; frame <= Frames; ++frame) {
        // Moves by quarters, so a drag from 0 to 100 passes 25, 50 and 75, and is at 100 before
        // the release.
        journey_.Move(from + (to - from) * frame / Frames);
        journey_.Step();
    }
    journey_.Release(to);
}

QPointF Wanderer::AnyPoint() {
    const Stage& stage = Stage::Current();
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // with every compiler.
    return stage.WorldPoint(QPointF{random_.Unit() * stage.width(), random_.Unit() * stage.height()});
}

} // namespace fablewick
