#pragma once

#include <QString>

namespace fablewick {

struct AInstruction;
struct AJObj;
struct Reading;

/// Runs the script of an instruction object: its commands, its assignments and what they show.
class Instructions {
public:
    explicit Instructions(Reading& reading) : R(reading) {}

    /// When it `alreadyRan`, only the commands that say where the story goes next are followed.
    void Run(const AJObj& instruction, bool alreadyRan);
    void Reset();

    // Each is set ahead of the statement that it concerns, and holds for that one.
    bool NextJumpIsReloadChapter = false;
    bool AfterJumpToCheckpoint = false;
    bool SkipNextPremiumInstruction = false;
    bool SkipNextTicketsInstruction = false;

private:
    void PassCheckpoint();
    void OpenWardrobe();
    void Assign(const QString& statement);
    bool Skips(const QString& variable);
    void Announce(const AInstruction& assignment, int before);

    Reading& R;
};

} // namespace fablewick
